/*
 * Passes objects between the parts of a scene builder through the scene's context, so Create has
 * to run before Resolve is called with the same identifier.
 */
#include "game/scenes/game/SceneAnchors.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"

engine::SceneObject& SceneAnchors::Create(engine::Scene& scene, const std::string& id) {
    engine::SceneObject& object = scene.CreateObject(id);
    scene.GetContext().BindId<engine::SceneObject>(id, object);
    return object;
}

engine::SceneObject* SceneAnchors::Resolve(engine::Scene& scene, const std::string& id,
                                           const std::string& who) {
    // Callers must handle null, as a missing object is only logged.
    if (auto* object = scene.GetContext().TryResolveId<engine::SceneObject>(id)) return object;
    engine::Log::Error(who + ": the scene has no object bound as '" + id + "'; built without it");
    return nullptr;
}
