#pragma once
// One hit of a pointer ray: an interface graphic (front-most first) or a 3D collider (nearest first).

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class Graphic;

struct RaycastResult {
    Ref<SceneObject> gameObject;
    /// The graphic hit; none for a 3D hit.
    Ref<Graphic> graphic;
    Vec2 screenPosition{0, 0};
    /// The hit point of a 3D hit (the screen point for an interface hit).
    Vec3 worldPosition{0, 0, 0};
    /// Distance along the camera ray of a 3D hit; 0 for interface hits.
    float distance = 0.0f;
    bool isWorld = false;

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

} // namespace engine::ui
