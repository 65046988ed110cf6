/*
 * Finds a scene object by exact name, walking each root depth first with a parent before its
 * children, so the first match in that order wins. The active scene is searched before the kept
 * scene.
 */
#include "engine/core/FindObjects.h"

namespace engine {

namespace {
SceneObject* Search(SceneObject& o, const std::string& name, bool includeInactive) {
    // Turning an object away here skips its whole subtree, so its children are not looked at
    // either.
    if (!o.IsAlive() || (!includeInactive && !o.ActiveForLookups())) return nullptr;
    if (o.Name() == name) return &o;
    for (std::size_t i = 0; i < o.ChildCount(); ++i)
        if (auto* f = Search(o.Child(i), name, includeInactive)) return f;
    return nullptr;
}
} // namespace

SceneObject* FindObjectByName(const std::string& name, bool includeInactive) {
    auto scan = [&](Scene& s) -> SceneObject* {
        for (auto& root : s.Roots())
            if (auto* f = Search(*root, name, includeInactive)) return f;
        return nullptr;
    };
    if (SceneManager::HasActiveScene())
        if (auto* f = scan(SceneManager::GetActiveScene())) return f;
    return scan(SceneManager::KeptScene());
}

} // namespace engine
