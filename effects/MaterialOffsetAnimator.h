#pragma once
// Scrolls the main texture of the mesh renderer on its object sideways (a flowing stripe, a moving
// track), wrapping the offset to -1..1 so it never grows.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

class MaterialOffsetAnimator : public engine::Component {
public:
    struct Config {
        /// Texture widths per second of game time.
        float speed = -2.0f;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    float Offset() const { return _offset; }

protected:
    void OnCreate() override;
    void Update() override;

private:
    Config _config;
    engine::Ref<engine::MeshRenderer> _mesh;
    float _offset = 0.0f;
};
