#pragma once
// Per-scene look: ambient light and linear distance fog towards the horizon. A scene service, so each
// scene starts from these defaults: engine::SceneManager::GetActiveScene().Service<RenderSettings>().

#include "engine/core/Math.h"

namespace engine {

class Scene;

class RenderSettings {
public:
    explicit RenderSettings(Scene&) {}

    Color ambientLight{0.45f, 0.45f, 0.5f, 1.0f};
    bool fog = false;
    Color fogColor{0.78f, 0.88f, 1.0f, 1.0f};
    float fogStartDistance = 20.0f;
    float fogEndDistance = 90.0f;
};

} // namespace engine
