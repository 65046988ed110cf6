#pragma once
// The running engine's world: the lifecycle lists, the scenes and their loading, the project context and the
// subsystems (the routine and stream schedulers among them). One exists at a time; the app (engine/app)
// owns it and runs the frame over it (engine/app/Frame.h), so nothing here knows the frame's order, the
// input or the platform.

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Subsystem.h"

namespace engine {

class Scene;
class Context;
class RoutineScheduler;
namespace rx {
class StreamScheduler;
}

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    Lifecycle& GetLifecycle() { return _lifecycle; }
    /// The schedulers are subsystems of the layers above core; the frame hands them in once.
    void UseSchedulers(RoutineScheduler& routines, rx::StreamScheduler& streams);
    RoutineScheduler& Routines() { return *_routines; }
    rx::StreamScheduler& Streams() { return *_streams; }
    Context& ProjectContext() { return *_projectContext; }

    template <class T, class... A>
    T& GetOrAddSubsystem(A&&... args) {
        if (T* t = FindSubsystem<T>()) return *t;
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        AddSubsystem(std::move(owned), std::type_index(typeid(T)));
        return ref;
    }
    template <class T>
    T* FindSubsystem() const {
        for (auto& e : _subsystems)
            if (e.type == std::type_index(typeid(T))) return static_cast<T*>(e.system.get());
        return nullptr;
    }
    void AddSubsystem(std::unique_ptr<Subsystem> system, std::type_index type);
    /// Calls `f(Subsystem&)` for each subsystem in order; one registered meanwhile is visited too.
    template <class F>
    void ForSubsystems(F f) {
        for (std::size_t i = 0; i < _subsystems.size(); ++i)
            f(*_subsystems[i].system);
    }

    // Scenes (used through SceneManager).
    Scene* ActiveScene() const { return _active.get(); }
    Scene& KeptScene() { return *_kept; }
    void RequestLoad(int buildIndex) { _pendingLoad = buildIndex; }
    bool HasPendingLoad() const { return _pendingLoad >= 0; }
    /// The load asked for this frame, no longer pending (-1: none); a fader holds it and asks again later.
    int TakePendingLoad() { return std::exchange(_pendingLoad, -1); }
    void LoadNow(int buildIndex);

    bool InFrame() const { return _inFrame; }
    /// The frame starts: scene loads asked for from now on wait for its end.
    void BeginFrame() { _inFrame = true; }
    /// The frame's end: deferred frees, then the scene load asked for during the frame.
    void FinishFrame();
    /// Destroys every scene and frees everything (the runtime's destructor does this too).
    void Shutdown();

private:
    struct SubsystemEntry {
        std::type_index type;
        std::unique_ptr<Subsystem> system;
    };
    void UnloadActive();

    Lifecycle _lifecycle;
    RoutineScheduler* _routines = nullptr;
    rx::StreamScheduler* _streams = nullptr;
    std::unique_ptr<Context> _projectContext;
    std::vector<SubsystemEntry> _subsystems;
    std::unique_ptr<Scene> _kept;
    std::unique_ptr<Scene> _active;
    int _pendingLoad = -1;
    bool _inFrame = false;
    bool _shutDown = false;
};

} // namespace engine
