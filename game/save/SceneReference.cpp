/*
 * Resolves a scene path through the engine's registry and scene manager, refusing an empty path
 * before either is asked.
 */
#include "game/save/SceneReference.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

bool SceneReference::Exists() const {
    return IsSet() && engine::SceneRegistry::Find(path) != nullptr;
}

bool SceneReference::Load() const {
    if (!IsSet()) {
        engine::Log::Error("No scene is set to load");
        return false;
    }
    return engine::SceneManager::LoadScene(path);
}
