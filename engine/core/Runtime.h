#pragma once
// The running engine: the frame (in the order below), the lifecycle lists, the scenes, the routine and
// stream schedulers, the project context and the subsystems. One exists at a time; App owns it.
//
// One frame, Tick(dt):
//  1. platform events, then queued pointer events dispatched to subsystems (interface first, then 3D)
//  2. fixed steps of Time::fixedDeltaTime from a clamped accumulator, each: FixedUpdate, every-fixed-step
//     streams, subsystem fixed step (physics step and contact callbacks), routines waiting a fixed step
//  3. Start of components that became live, then Update
//  4. routines resumed, every-frame streams and timers
//  5. tweens (subsystems)
//  6. LateUpdate, then subsystems after late update
//  7. render (subsystems; nothing headless)
//  8. end of frame: subsystems, deferred frees, pending scene load, frees again

#include <memory>
#include <string>
#include <typeindex>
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

    /// Runs one frame of `unscaledDt` seconds.
    void Tick(float unscaledDt);

    Lifecycle& GetLifecycle() { return _lifecycle; }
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

    // Scenes (used through SceneManager).
    Scene* ActiveScene() const { return _active.get(); }
    Scene& KeptScene() { return *_kept; }
    void RequestLoad(int buildIndex) { _pendingLoad = buildIndex; }
    bool HasPendingLoad() const { return _pendingLoad >= 0; }
    void LoadNow(int buildIndex);

    bool InFrame() const { return _inFrame; }
    /// An object moved out of a scene under construction; activated when that scene's objects are.
    void ActivateAfterBuild(SceneObject& object);
    /// Destroys every scene and frees everything (the runtime's destructor does this too).
    void Shutdown();

private:
    struct SubsystemEntry {
        std::type_index type;
        std::unique_ptr<Subsystem> system;
    };
    template <class F>
    void ForSubsystems(F f);
    void FixedStep();
    void UnloadActive();

    Lifecycle _lifecycle;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<rx::StreamScheduler> _streams;
    std::unique_ptr<Context> _projectContext;
    std::vector<SubsystemEntry> _subsystems;
    std::vector<Ref<SceneObject>> _activateAfterBuild;
    std::unique_ptr<Scene> _kept;
    std::unique_ptr<Scene> _active;
    double _accumulator = 0.0;
    int _pendingLoad = -1;
    bool _inFrame = false;
    bool _shutDown = false;
};

} // namespace engine
