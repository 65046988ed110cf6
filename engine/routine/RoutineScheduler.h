#pragma once
// Runs started routines: resumes each whose wait is over in the routine phase of the frame, and the ones
// waiting a fixed step after each fixed step. Stopping a routine destroys its coroutine frames (at once, or
// as soon as it suspends if it is the one running). A subsystem of the runtime; the frame calls its resumes.

#include <memory>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/routine/Routine.h"

namespace engine {

class RoutineScheduler : public Subsystem {
public:
    ~RoutineScheduler() override;

    /// Starts a routine (owner may be null) and runs it up to its first wait.
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(const std::shared_ptr<RoutineTask>& task);
    void StopAllOf(Component& owner);

    void ResumeFrame();
    void ResumeFixedStep();

    std::size_t ActiveCount() const;
    void Clear();

    void OnShutdown() override { Clear(); }
    /// Kept until every other subsystem is gone: their teardown may still stop routines.
    int Order() const override { return -1000; }

private:
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    void ForgetOwner(RoutineTask& task);
    void Sweep();

    std::vector<std::shared_ptr<RoutineTask>> _tasks;
    int _passes = 0;
    bool _needsSweep = false;
};

} // namespace engine
