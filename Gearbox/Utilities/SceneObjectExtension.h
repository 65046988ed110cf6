#pragma once
// Small helpers on scene objects for code that may hold an object which is already gone.

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

class SceneObjectExtension {
public:
    /// Sets the object active or inactive; nothing happens for a missing or destroyed object.
    static void SetActiveSafe(engine::SceneObject* go, bool active);
    static void SetActiveSafe(const engine::Ref<engine::SceneObject>& go, bool active) {
        SetActiveSafe(go.Get(), active);
    }
};
