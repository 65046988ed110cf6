#pragma once
// What an interface or world handler learns about a pointer: where it is and was pressed, what it hit, what
// took the press and the drag. One lives per pointer from its press to its release.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    /// Movement since the previous event of this pointer.
    Vec2 delta{0, 0};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// The object that took the press (its down or click handler), the one under the press, and the
    /// one that takes the drag.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    bool dragging = false;
    /// Cleared when a drag starts on another object than the pressed one: a release then is no click.
    bool eligibleForClick = false;
};

} // namespace engine::ui
