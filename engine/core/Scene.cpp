/*
 * Owns root objects, scene services and the table of scene builders. An object is adopted as a
 * root before its activation is worked out, because that reads the scene's building state.
 * Teardown goes objects, graveyard, services, so hooks can still use the services. The registry is
 * separate from any scene and maps a build index to a path and builder, which the loading code
 * looks up.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/di/Installer.h"

namespace engine {

Scene::Scene(std::string path, int buildIndex, Context* parentContext)
    : _path(std::move(path)), _buildIndex(buildIndex),
      _context(std::make_unique<Context>(parentContext, "scene " + _path)) {}

Scene::~Scene() {
    // A scene freed with live objects still runs their hooks, so no list keeps pointers into it.
    if (!_roots.empty() && Runtime::Exists()) {
        // Needs a live runtime, since both the burial and the graveyard are reached through
        // Runtime::Current().
        DestroyAllObjects();
        Runtime::Current().GetLifecycle().FreeGraveyard();
    }
    _roots.clear();
    ReleaseServices();
}

std::string Scene::Name() const {
    // The folder goes first, then the extension, so dots in folder names don't matter:
    // "Scenes/v1.2/Game.x" becomes "Game.x", then "Game".
    auto slash = _path.find_last_of('/');
    std::string name = slash == std::string::npos ? _path : _path.substr(slash + 1);
    auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

SceneObject& Scene::CreateObject(std::string name) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name), this));
    SceneObject& ref = *owned;
    owned->AddComponent<Transform>();
    AdoptRoot(std::move(owned));
    // Last, once the object has its Transform and its place in the scene; during a build it stays
    // inactive here.
    ref.RefreshActivation();
    return ref;
}

void Scene::AddInstaller(Installer& installer) {
    // Not owned: the aliasing pointer shares no ownership.
    AddInstaller(std::shared_ptr<Installer>(std::shared_ptr<void>(), &installer));
}

void Scene::AddInstaller(std::shared_ptr<Installer> installer) {
    if (!installer) return;
    if (_build) {
        // Features built side by side may each ask for a shared installer (the object pool); binding it
        // twice would replace the first binding, so it runs once.
        for (const auto& added : _installers)
            if (added.get() == installer.get()) return;
        _installers.push_back(std::move(installer));
    } else {
        installer->InstallBindings(*_context);
    }
}

void Scene::AdoptRoot(std::unique_ptr<SceneObject> object, int index) {
    object->_parent = nullptr;
    if (object->_scene != this) object->SetSceneRecursive(this);
    // With three roots, index 3 inserts at the end, while -1 or 4 falls back to appending.
    if (index < 0 || index > static_cast<int>(_roots.size())) {
        _roots.push_back(std::move(object));
    } else {
        _roots.insert(_roots.begin() + index, std::move(object));
    }
}

std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject& object) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](auto& p) { return p.get() == &object; });
    if (it == _roots.end()) return nullptr;
    auto owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

void Scene::DestroyAllObjects() {
    // Destroying may create objects (an OnDestroy that spawns); repeat until the scene is empty.
    for (int pass = 0; pass < 8 && !_roots.empty(); ++pass) {
        // Destroy erases from _roots, so the pass walks a copy. Refs let it skip a root that an
        // earlier root's hooks already destroyed.
        std::vector<Ref<SceneObject>> roots;
        for (auto& r : _roots)
            roots.emplace_back(r.get());
        for (auto& r : roots)
            if (r) SceneObject::Destroy(r.Get());
    }
}

void Scene::ReleaseServices() {
    // Newest first, so a service goes before those created ahead of it. Each entry leaves the list
    // before its destructor runs, so FindService can't return a service that is being destroyed.
    while (!_services.empty()) {
        auto last = std::move(_services.back());
        _services.pop_back();
        last.second.reset();
    }
}

namespace {
struct RegistryState {
    std::map<int, SceneRegistry::Entry> byIndex;
};
RegistryState& Registry() {
    // Built on first use, so static initialisers in other source files can register scenes
    // whatever order they run in.
    static RegistryState r;
    return r;
}
} // namespace

int SceneRegistry::Register(std::string path, Builder builder, int buildIndex) {
    auto& r = Registry();
    for (auto it = r.byIndex.begin(); it != r.byIndex.end(); ++it) {
        if (it->second.path == path) {
            // A known path keeps its index unless a different one is asked for. With "A" at 2,
            // index -1 or 2 swaps the builder in place; index 5 erases entry 2 and stores "A" at
            // 5.
            if (buildIndex < 0 || buildIndex == it->first) {
                it->second.build = std::move(builder);
                return it->first;
            }
            r.byIndex.erase(it);
            break;
        }
    }
    // One past the highest index, leaving gaps unfilled: with 0 and 4 taken, the next is 5.
    if (buildIndex < 0) buildIndex = r.byIndex.empty() ? 0 : r.byIndex.rbegin()->first + 1;
    r.byIndex[buildIndex] = Entry{std::move(path), buildIndex, std::move(builder)};
    return buildIndex;
}

const SceneRegistry::Entry* SceneRegistry::Find(const std::string& pathOrName) {
    auto& r = Registry();
    // Full paths are tried over the whole table first, so an exact path beats another scene's last
    // element. Among equal last elements the lowest index wins. The extension counts here, unlike
    // in Scene::Name.
    for (auto& [i, e] : r.byIndex)
        if (e.path == pathOrName) return &e;
    for (auto& [i, e] : r.byIndex) {
        auto slash = e.path.find_last_of('/');
        std::string name = slash == std::string::npos ? e.path : e.path.substr(slash + 1);
        if (name == pathOrName) return &e;
    }
    return nullptr;
}

const SceneRegistry::Entry* SceneRegistry::Find(int buildIndex) {
    auto& r = Registry();
    auto it = r.byIndex.find(buildIndex);
    // The pointer refers into the map and holds until that entry is erased or the registry is
    // cleared.
    return it == r.byIndex.end() ? nullptr : &it->second;
}

int SceneRegistry::Count() {
    return static_cast<int>(Registry().byIndex.size());
}
void SceneRegistry::Clear() {
    Registry().byIndex.clear();
}

} // namespace engine
