/*
 * Turns a name or index into a registered scene and passes its build index to the current Runtime,
 * which does the loading; the class holds no scene state of its own beyond its two events.
 * LoadScene leaves a request for the frame's end, while the immediate forms load before returning.
 * Keeping an object moves its whole hierarchy to another owner without destroying it.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/BuildTransaction.h"

namespace engine {

namespace {
const SceneRegistry::Entry* Lookup(const std::string& pathOrName) {
    const auto* e = SceneRegistry::Find(pathOrName);
    if (!e) Log::Error("Scene '" + pathOrName + "' is not registered");
    return e;
}
const SceneRegistry::Entry* Lookup(int index) {
    const auto* e = SceneRegistry::Find(index);
    if (!e) Log::Error("No scene has build index " + std::to_string(index));
    return e;
}
} // namespace

bool SceneManager::LoadScene(const std::string& pathOrName) {
    const auto* e = Lookup(pathOrName);
    // Only one request is held, so a later one replaces it: asking for 2 and then 5 in one frame
    // loads just 5.
    if (e) Runtime::Current().RequestLoad(e->buildIndex);
    return e != nullptr;
}

bool SceneManager::LoadScene(int buildIndex) {
    const auto* e = Lookup(buildIndex);
    if (e) Runtime::Current().RequestLoad(e->buildIndex);
    return e != nullptr;
}

bool SceneManager::LoadSceneImmediate(const std::string& pathOrName) {
    const auto* e = Lookup(pathOrName);
    if (e) Runtime::Current().LoadNow(e->buildIndex);
    return e != nullptr;
}

bool SceneManager::LoadSceneImmediate(int buildIndex) {
    const auto* e = Lookup(buildIndex);
    if (e) Runtime::Current().LoadNow(e->buildIndex);
    return e != nullptr;
}

Scene& SceneManager::GetActiveScene() {
    auto& rt = Runtime::Current();
    // Gives objects created before the first load an owner. While a scene builds it is already the
    // active one, so they go there.
    return rt.ActiveScene() ? *rt.ActiveScene() : rt.KeptScene();
}

bool SceneManager::HasActiveScene() {
    return Runtime::Current().ActiveScene() != nullptr;
}

int SceneManager::ActiveBuildIndex() {
    Scene* s = Runtime::Current().ActiveScene();
    return s ? s->BuildIndex() : -1;
}

Scene& SceneManager::KeptScene() {
    return Runtime::Current().KeptScene();
}

void SceneManager::KeepBetweenScenes(SceneObject& object) {
    // Only roots can change scene this way, so passing c of a/b/c keeps a and everything below it.
    SceneObject* root = &object;
    while (root->Parent())
        root = root->Parent();
    Scene& kept = KeptScene();
    if (root->GetScene() == &kept) return;
    // Read before AdoptRoot, which overwrites the object's scene; the open build is found through
    // the old one.
    Scene* from = root->GetScene();
    auto owned = root->DetachOwnership();
    if (!owned) return;
    kept.AdoptRoot(std::move(owned));
    // Kept while its scene is still being built: it is injected and activated with that scene's objects.
    if (BuildTransaction* build = from ? BuildTransaction::Of(*from) : nullptr)
        build->Keep(*root);
    else
        root->RefreshActivation();
}

bool SceneManager::IsLoadPending() {
    return Runtime::Current().HasPendingLoad();
}

} // namespace engine
