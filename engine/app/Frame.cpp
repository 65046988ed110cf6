#include "engine/app/Frame.h"

#include <algorithm>

#include "engine/app/SceneFader.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/rx/StreamScheduler.h"

namespace engine {

Frame::Frame(Runtime& runtime)
    : _runtime(runtime), _routines(runtime.GetOrAddSubsystem<RoutineScheduler>()),
      _streams(runtime.GetOrAddSubsystem<rx::StreamScheduler>()) {
    _runtime.UseSchedulers(_routines, _streams);
    Input::Reset(); // nothing held or queued from a previous run
}

void Frame::Run(float unscaledDt) {
    Runtime& rt = _runtime;
    Lifecycle& lifecycle = rt.GetLifecycle();
    rt.BeginFrame();
    if (unscaledDt < 0) unscaledDt = 0;
    ++Time::frameCount;
    Time::unscaledDeltaTime = unscaledDt;
    Time::unscaledTime += unscaledDt;
    const float scaledDt = std::min(unscaledDt, Time::maximumDeltaTime) * Time::timeScale;
    Time::deltaTime = scaledDt;
    Time::time += scaledDt;

    // The frame's time goes into the fixed-step bank first, so every hook of this frame (physics deciding
    // whether to show simulated or interpolated poses at frame begin, among them) knows what steps are due.
    // The bank never holds more than one clamped frame's worth, so a slow frame cannot spiral.
    const double cap = static_cast<double>(Time::maximumDeltaTime) * std::max(1.0f, Time::timeScale);
    Time::fixedStepBank = std::min(Time::fixedStepBank + scaledDt, cap);

    // 1. Input.
    Input::BeginFrame();
    rt.ForSubsystems([](Subsystem& s) { s.OnFrameBegin(); });
    const SceneFader* fader = rt.FindSubsystem<SceneFader>();
    const bool pointersHeld = fader && fader->HoldsPointers();
    for (const PointerEvent& e : Input::TakeQueued()) {
        Input::Apply(e);
        if (!pointersHeld) rt.ForSubsystems([&](Subsystem& s) { s.OnPointerEvent(e); });
    }

    // 2. Fixed steps, spent from the bank filled before input.
    while (Time::FixedStepDue()) {
        Time::fixedStepBank -= Time::fixedDeltaTime;
        FixedStep();
    }
    Time::deltaTime = scaledDt;

    // 3. Start, then Update.
    lifecycle.RunStarts();
    lifecycle.RunUpdate();

    // 4. Routines, every-frame streams and timers.
    _routines.ResumeFrame();
    _streams.RunFrame();

    // 5. Tweens.
    rt.ForSubsystems([](Subsystem& s) { s.OnTweens(); });

    // 6. LateUpdate.
    lifecycle.RunLateUpdate();
    rt.ForSubsystems([](Subsystem& s) { s.OnAfterLateUpdate(); });

    // 7. Render.
    rt.ForSubsystems([](Subsystem& s) { s.OnRender(); });

    // 8. End of frame.
    rt.ForSubsystems([](Subsystem& s) { s.OnEndFrame(); });
    rt.FinishFrame();

    // 9. The frame is done.
    rt.ForSubsystems([](Subsystem& s) { s.OnFrameDone(); });
}

void Frame::FixedStep() {
    Time::inFixedTimeStep = true;
    Time::deltaTime = Time::fixedDeltaTime;
    Time::fixedTime += Time::fixedDeltaTime;
    _runtime.GetLifecycle().RunFixedUpdate();
    _streams.RunFixedStep();
    _runtime.ForSubsystems([](Subsystem& s) { s.OnFixedStep(); });
    _routines.ResumeFixedStep();
    Time::inFixedTimeStep = false;
}

} // namespace engine
