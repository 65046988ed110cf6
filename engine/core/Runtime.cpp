#include "engine/core/Runtime.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/Context.h"
#include "engine/di/Instantiator.h"
#include "engine/platform/Input.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/rx/StreamScheduler.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime()
    : _routines(std::make_unique<RoutineScheduler>()), _streams(std::make_unique<rx::StreamScheduler>()),
      _projectContext(std::make_unique<Context>(nullptr, "project")) {
    if (g_current) {
        Log::Error("Only one engine runtime may exist at a time");
        std::abort();
    }
    g_current = this;
    Time::Reset();
    Input::Reset();
    _kept = std::make_unique<Scene>("KeptBetweenScenes", -1, _projectContext.get());
}

Runtime::~Runtime() {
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
    auto it = std::upper_bound(_subsystems.begin(), _subsystems.end(), e.system->Order(),
                               [](int order, const SubsystemEntry& s) { return order < s.system->Order(); });
    _subsystems.insert(it, std::move(e));
}

template <class F>
void Runtime::ForSubsystems(F f) {
    // A subsystem may register another while running; index over the current list.
    for (std::size_t i = 0; i < _subsystems.size(); ++i)
        f(*_subsystems[i].system);
}

void Runtime::Tick(float unscaledDt) {
    _inFrame = true;
    if (unscaledDt < 0) unscaledDt = 0;
    ++Time::frameCount;
    Time::unscaledDeltaTime = unscaledDt;
    Time::unscaledTime += unscaledDt;
    const float scaledDt = std::min(unscaledDt, Time::maximumDeltaTime) * Time::timeScale;
    Time::deltaTime = scaledDt;
    Time::time += scaledDt;

    // 1. Input.
    Input::BeginFrame();
    ForSubsystems([](Subsystem& s) { s.OnFrameBegin(); });
    for (const PointerEvent& e : Input::TakeQueued()) {
        Input::Apply(e);
        ForSubsystems([&](Subsystem& s) { s.OnPointerEvent(e); });
    }

    // 2. Fixed steps; the accumulator never holds more than one clamped frame's worth.
    _accumulator += scaledDt;
    const double cap = static_cast<double>(Time::maximumDeltaTime) * std::max(1.0f, Time::timeScale);
    _accumulator = std::min(_accumulator, cap);
    const double step = Time::fixedDeltaTime;
    // A small tolerance keeps 0.02 s steps from drifting a step late through rounding.
    while (step > 0 && _accumulator + 1e-9 >= step) {
        _accumulator -= step;
        FixedStep();
    }
    Time::deltaTime = scaledDt;

    // 3. Start, then Update.
    _lifecycle.RunStarts();
    _lifecycle.RunUpdate();

    // 4. Routines, every-frame streams and timers.
    _routines->ResumeFrame();
    _streams->RunFrame();

    // 5. Tweens.
    ForSubsystems([](Subsystem& s) { s.OnTweens(); });

    // 6. LateUpdate.
    _lifecycle.RunLateUpdate();
    ForSubsystems([](Subsystem& s) { s.OnAfterLateUpdate(); });

    // 7. Render.
    ForSubsystems([](Subsystem& s) { s.OnRender(); });

    // 8. End of frame.
    ForSubsystems([](Subsystem& s) { s.OnEndFrame(); });
    _lifecycle.FreeGraveyard();
    _inFrame = false;
    if (_pendingLoad >= 0) {
        int index = _pendingLoad;
        _pendingLoad = -1;
        LoadNow(index);
    }
    _lifecycle.FreeGraveyard();
}

void Runtime::FixedStep() {
    Time::inFixedTimeStep = true;
    Time::deltaTime = Time::fixedDeltaTime;
    Time::fixedTime += Time::fixedDeltaTime;
    _lifecycle.RunFixedUpdate();
    _streams->RunFixedStep();
    ForSubsystems([](Subsystem& s) { s.OnFixedStep(); });
    _routines->ResumeFixedStep();
    Time::inFixedTimeStep = false;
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
    if (!entry) {
        Log::Error("No scene has build index " + std::to_string(buildIndex));
        return;
    }
    UnloadActive();
    auto builder = entry->build; // the registry may change while the scene builds
    _active = std::make_unique<Scene>(entry->path, entry->buildIndex, _projectContext.get());
    Scene& scene = *_active;
    scene._building = true;
    if (builder) builder(scene);
    // Everything the builder made is injected first, then activated.
    std::vector<Ref<SceneObject>> roots;
    for (auto& r : scene._roots)
        roots.emplace_back(r.get());
    for (auto& r : roots)
        if (r) Instantiator::InjectHierarchy(*r);
    scene._building = false;
    for (auto& r : roots)
        if (r) r->RefreshActivation();
    ForSubsystems([&](Subsystem& s) { s.OnSceneLoaded(scene); });
    SceneManager::sceneLoaded.Invoke(scene);
}

void Runtime::ActivateAfterBuild(SceneObject& object) {
    _activateAfterBuild.emplace_back(&object);
}

void Runtime::Shutdown() {
    if (_shutDown) return;
    _shutDown = true;
    UnloadActive();
    if (_kept) {
        _kept->DestroyAllObjects();
        _lifecycle.FreeGraveyard();
    }
    _routines->Clear();
    _streams->Clear();
    _kept.reset();
    _lifecycle.FreeGraveyard();
    // Subsystems go last, newest first.
    while (!_subsystems.empty())
        _subsystems.pop_back();
}

} // namespace engine
