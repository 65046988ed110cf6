/*
 * Walks the direct children of a root, freezes those that have a rigid body and returns them as
 * parts; deeper descendants aren't visited.
 */
#include "game/run/DestructedObjectSetupper.h"

#include "engine/core/SceneObject.h"

std::vector<DestructedPart> DestructedObjectSetupper::SetupParts(engine::SceneObject& root) {
    // Preparing the same root again doesn't add a second marker.
    if (!root.GetComponent<DestructedObjectSetupper>()) root.AddComponent<DestructedObjectSetupper>();
    std::vector<DestructedPart> parts;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        engine::SceneObject& piece = root.Child(i);
        auto* body = piece.GetComponent<engine::Rigidbody>();
        if (!body) continue;
        body->SetIsKinematic(true);
        auto* collider = piece.GetComponent<engine::Collider>();
        // A piece without a collider is still collected, with a null collider, so users of the
        // parts must check it.
        if (collider) collider->SetIsTrigger(true);
        parts.push_back({body, collider});
    }
    return parts;
}
