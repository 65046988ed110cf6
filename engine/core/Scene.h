#pragma once
// A loaded scene: its root objects, its dependency context (child of the project context, filled by the
// scene's installers) and its scene-scoped services (such as the physics world), created on first use and
// destroyed with the scene after its objects have been freed. A scene is built by its builder inside one
// BuildTransaction (engine/di): objects made, installers run, everything injected, then activated.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class SceneObject;
class Context;
class Installer;
class BuildTransaction;

class Scene {
public:
    Scene(std::string path, int buildIndex, Context* parentContext);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The registered path, e.g. "Scenes/Game".
    const std::string& Path() const { return _path; }
    /// The last path element, e.g. "Game".
    std::string Name() const;
    int BuildIndex() const { return _buildIndex; }

    SceneObject& CreateObject(std::string name);
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
    std::size_t RootCount() const { return _roots.size(); }

    Context& GetContext() const { return *_context; }

    /// True while the scene is being built (its builder, installers and injection): objects stay inactive
    /// until the whole scene is injected.
    bool IsBuilding() const { return _building; }

    /// Adds a plain installer (a config asset such as a catalogue) that fills this scene's context once the
    /// builder has returned, before anything built is injected; installers run in the order added, before
    /// the SceneInstaller components. One given by reference must outlive the build (assets live for the
    /// process). Outside a build it installs at once.
    void AddInstaller(Installer& installer);
    void AddInstaller(std::shared_ptr<Installer> installer);

    /// The scene's single instance of T, created on first request.
    template <class T>
    T& Service() {
        if (T* t = FindService<T>()) return *t;
        auto owned = std::make_shared<T>(*this);
        T& ref = *owned;
        _services.push_back({std::type_index(typeid(T)), std::move(owned)});
        return ref;
    }
    template <class T>
    T* FindService() const {
        for (auto& [type, ptr] : _services)
            if (type == std::type_index(typeid(T))) return static_cast<T*>(ptr.get());
        return nullptr;
    }

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Transform;
    friend class Runtime;
    friend class Instantiator;
    friend class BuildTransaction;

    void AdoptRoot(std::unique_ptr<SceneObject> object, int index = -1);
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject& object);
    void DestroyAllObjects();
    void ReleaseServices();

    std::string _path;
    int _buildIndex;
    std::unique_ptr<Context> _context;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _services;
    std::vector<std::shared_ptr<Installer>> _installers; // until the build runs them
    BuildTransaction* _build = nullptr;                  // the open build of this scene
    bool _building = false;
};

/// Builders of the scenes the game can load, by path and build index.
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;
    struct Entry {
        std::string path;
        int buildIndex;
        Builder build;
    };

    /// Registers (or replaces) a builder. buildIndex -1 takes the next free index.
    static int Register(std::string path, Builder builder, int buildIndex = -1);
    /// By full path or by last path element.
    static const Entry* Find(const std::string& pathOrName);
    static const Entry* Find(int buildIndex);
    static int Count();
    static void Clear();
};

} // namespace engine
