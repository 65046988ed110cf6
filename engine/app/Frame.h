#pragma once
// One frame of the engine over the runtime's world, in the order the game relies on. The app owns one; a
// headless and a windowed run step the same frame, only the servers behind the subsystems differ.
//
// Run(dt):
//  1. platform events, then queued pointer events dispatched to subsystems (interface first, then 3D)
//  2. fixed steps of Time::fixedDeltaTime from the clamped bank (Time::fixedStepBank, filled before input),
//     each: FixedUpdate, every-fixed-step streams, subsystem fixed step (physics step and contact
//     callbacks), routines waiting a fixed step
//  3. Start of components that became live, then Update
//  4. routines resumed, every-frame streams and timers
//  5. tweens (subsystems)
//  6. LateUpdate, then subsystems after late update
//  7. render (subsystems; the null server draws nothing)
//  8. end of frame: subsystems, deferred frees, pending scene load, frees again
//  9. frame done: subsystems (the save store commits what the frame changed)

namespace engine {

class Runtime;
class RoutineScheduler;
namespace rx {
class StreamScheduler;
}

class Frame {
public:
    /// Installs the routine and stream schedulers into `runtime`.
    explicit Frame(Runtime& runtime);
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    /// Runs one frame of `unscaledDt` seconds (negative counts as zero).
    void Run(float unscaledDt);

private:
    void FixedStep();

    Runtime& _runtime;
    RoutineScheduler& _routines;
    rx::StreamScheduler& _streams;
};

} // namespace engine
