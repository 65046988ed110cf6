#pragma once
// Base of the components that give the event system hits in the 3D world (a physics ray cast from a camera).
// While live, it is one of the event system's raycasters; disabling or destroying it takes out this one
// alone, so several cameras can route pointer events at once.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RaycastResult.h"

namespace engine::ui {

class WorldRaycaster : public Component {
public:
    /// Appends the hits at a screen point, each with its distance from this raycaster's camera.
    virtual void Raycast(Vec2 screenPoint, std::vector<RaycastResult>& out) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine::ui
