#pragma once
// Marks a pre-broken variant's root and prepares it while a template is built: every piece under the root
// (each child with a rigid body) rides along kinematic with its collider as a trigger, so it neither falls
// nor pushes until the break, and the pieces are collected in the variant's order. No run-time behaviour.

#include <vector>

#include "engine/core/Component.h"
#include "game/run/DestructedPart.h"

namespace engine {
class SceneObject;
}

class DestructedObjectSetupper : public engine::Component {
public:
    /// Adds the marker to `root` (once) and returns its prepared pieces in child order.
    static std::vector<DestructedPart> SetupParts(engine::SceneObject& root);
};
