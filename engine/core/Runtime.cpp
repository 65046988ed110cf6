/*
 * Brings the engine's world up, swaps its scenes and takes it down. A load requested during a
 * frame is just an index until FinishFrame passes it to LoadNow, which unloads the active scene,
 * builds the next and tells the subsystems before the outside listeners. Unloading destroys a
 * scene's objects first, drains the graveyard, then frees the scene. Hooks and destruction reach
 * this instance through g_current, so it stays set until Shutdown has finished.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/BuildTransaction.h"
#include "engine/di/Context.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime() : _projectContext(std::make_unique<Context>(nullptr, "project")) {
    if (g_current) {
        Log::Error("Only one engine runtime may exist at a time");
        std::abort();
    }
    g_current = this;
    Time::Reset();
    _kept = std::make_unique<Scene>("KeptBetweenScenes", -1, _projectContext.get());
}

Runtime::~Runtime() {
    // Runs while g_current is still set: SceneObject::Destroy buries objects through Current(),
    // which aborts without a runtime.
    Shutdown();
    g_current = nullptr;
}

Runtime& Runtime::Current() {
    if (!g_current) {
        Log::Error("No engine runtime exists (create an App first)");
        std::abort();
    }
    return *g_current;
}

bool Runtime::Exists() {
    return g_current != nullptr;
}

void Runtime::AddSubsystem(std::unique_ptr<Subsystem> system, std::type_index type) {
    SubsystemEntry e{type, std::move(system)};
    // Lands after entries of equal order, so ties keep registration order: adding order 10 to 0,
    // 10, 20 inserts at index 2.
    auto it = std::upper_bound(_subsystems.begin(), _subsystems.end(), e.system->Order(),
                               [](int order, const SubsystemEntry& s) { return order < s.system->Order(); });
    _subsystems.insert(it, std::move(e));
}

void Runtime::UseSchedulers(RoutineScheduler& routines, rx::StreamScheduler& streams) {
    _routines = &routines;
    _streams = &streams;
}

void Runtime::FinishFrame() {
    _lifecycle.FreeGraveyard();
    _inFrame = false;
    if (_pendingLoad >= 0) {
        int index = _pendingLoad;
        // Cleared before loading, so a request made while the new scene builds is kept for the
        // next FinishFrame.
        _pendingLoad = -1;
        LoadNow(index);
    }
    _lifecycle.FreeGraveyard();
}

void Runtime::UnloadActive() {
    if (!_active) return;
    Scene& old = *_active;
    SceneManager::sceneUnloading.Invoke(old);
    ForSubsystems([&](Subsystem& s) { s.OnSceneUnloading(old); });
    old.DestroyAllObjects();
    // Objects go before the scene's services (a body leaves its physics world first).
    _lifecycle.FreeGraveyard();
    _active.reset();
}

void Runtime::LoadNow(int buildIndex) {
    const SceneRegistry::Entry* entry = SceneRegistry::Find(buildIndex);
    // Checked before unloading: an unknown index leaves the current scene running.
    if (!entry) {
        Log::Error("No scene has build index " + std::to_string(buildIndex));
        return;
    }
    UnloadActive();
    auto builder = entry->build; // the registry may change while the scene builds
    _active = std::make_unique<Scene>(entry->path, entry->buildIndex, _projectContext.get());
    Scene& scene = *_active;
    BuildTransaction::BuildScene(scene, builder);
    ForSubsystems([&](Subsystem& s) { s.OnSceneLoaded(scene); });
    SceneManager::sceneLoaded.Invoke(scene);
}

void Runtime::Shutdown() {
    if (_shutDown) return;
    // Set first, so the destructor's call after an explicit Shutdown returns at once.
    _shutDown = true;
    UnloadActive();
    if (_kept) {
        _kept->DestroyAllObjects();
        _lifecycle.FreeGraveyard();
    }
    // What the subsystems hold for the scenes (routines, streams) goes before the subsystems themselves.
    ForSubsystems([](Subsystem& s) { s.OnShutdown(); });
    _kept.reset();
    _lifecycle.FreeGraveyard();
    // Subsystems go last, newest first.
    while (!_subsystems.empty())
        _subsystems.pop_back();
}

} // namespace engine
