#pragma once
// The scene's directional light: it shines along its object's forward axis. The first live one lights the
// scene (the game has one sun); ambient light and fog are in RenderSettings.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Light : public Component {
public:
    Color color = Color::White();
    float intensity = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
