#pragma once
// Scene-wide lookups over the active scene and the scene of objects kept between scenes.

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace engine {

/// Every T on objects of the loaded scenes; inactive objects only with includeInactive.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    auto scan = [&](Scene& s) {
        for (auto& root : s.Roots()) {
            if (!root->IsAlive()) continue;
            auto found = root->template GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
    };
    if (SceneManager::HasActiveScene()) scan(SceneManager::GetActiveScene());
    scan(SceneManager::KeptScene());
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

/// The first object with this name, depth first, active scene before kept scene.
SceneObject* FindObjectByName(const std::string& name, bool includeInactive = true);

} // namespace engine
