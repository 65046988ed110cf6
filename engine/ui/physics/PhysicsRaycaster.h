#pragma once
// Lets 3D colliders receive pointer events: on a camera object, it gives the event system a ray cast from
// that camera through the pointer (nearest hits first, triggers included), so a touch that misses the
// interface presses the collider under it. The handlers are the same interfaces as for interface elements,
// on the collider's object or a parent.

#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"

namespace engine::ui {

class PhysicsRaycaster : public Component {
public:
    LayerMask eventMask = LayerMask::Everything();
    float maxDistance = 1000.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine::ui
