#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

// Inline: it runs once per routine per frame. The task stays owned by _tasks while it runs, since the list
// is swept only between passes.
inline void RoutineScheduler::Resume(RoutineTask& t) {
    if (t.Finished() || t.running) return;
    t.running = true;
    t.leaf.resume();
    t.running = false;
    if (t.Finished()) Finish(t);
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.Valid()) return {};
    auto task = std::make_shared<RoutineTask>();
    task->root = routine.Release();
    task->leaf = task->root;
    task->root.promise().task = task.get();
    if (owner) {
        task->owner = owner;
        task->ownerLife = owner->LifeToken();
        owner->_routines.push_back(task);
    }
    _tasks.push_back(task);
    RoutineHandle handle(task);
    Resume(*task);
    return handle;
}

void RoutineScheduler::Finish(RoutineTask& t) {
    _needsSweep = true;
    if (t.root) {
        auto root = t.root;
        t.root = nullptr;
        t.leaf = nullptr;
        root.destroy(); // destroys the nested routines it awaits as well
    }
    ForgetOwner(t);
}

void RoutineScheduler::ForgetOwner(RoutineTask& t) {
    if (t.owner && t.ownerLife && t.ownerLife->alive) {
        std::erase_if(t.owner->_routines,
                      [&](const std::shared_ptr<RoutineTask>& p) { return p.get() == &t; });
    }
    t.owner = nullptr;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineTask>& task) {
    if (!task || task->Finished()) return;
    task->stopped = true;
    // A routine that stops itself is destroyed once it suspends (see Resume).
    if (!task->running) Finish(*task);
}

void RoutineScheduler::StopAllOf(Component& owner) {
    // Take the owner's list first: forgetting the owner one task at a time would cost a scan per task.
    auto tasks = std::move(owner._routines);
    owner._routines.clear();
    for (auto& t : tasks) {
        t->owner = nullptr;
        Stop(t);
    }
}

namespace {
inline bool Ready(const Routine::WaitState& w) {
    using K = Routine::WaitState;
    switch (w.kind) {
    case K::NextFrame:
        return Time::frameCount >= w.frame;
    case K::Scaled:
        return Time::frameCount >= w.frame && Time::time >= w.until;
    case K::Realtime:
        return Time::frameCount >= w.frame && Time::unscaledTime >= w.until;
    case K::Until:
        return Time::frameCount >= w.frame && w.predicate();
    case K::While:
        return Time::frameCount >= w.frame && !w.predicate();
    case K::FixedStep:
        return false;
    }
    return false;
}
} // namespace

void RoutineScheduler::ResumeFrame() {
    ++_passes;
    const std::size_t count = _tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask* t = _tasks[i].get();
        if (t->Finished() || t->running) continue;
        if (Ready(t->wait)) Resume(*t);
    }
    --_passes;
    Sweep();
}

void RoutineScheduler::ResumeFixedStep() {
    ++detail::g_fixedStepCount;
    ++_passes;
    const std::size_t count = _tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask* t = _tasks[i].get();
        if (t->Finished() || t->running) continue;
        const auto& w = t->wait;
        if (w.kind == Routine::WaitState::FixedStep && detail::g_fixedStepCount >= w.frame) Resume(*t);
    }
    --_passes;
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (_passes > 0 || !_needsSweep) return;
    _needsSweep = false;
    std::erase_if(_tasks, [](const std::shared_ptr<RoutineTask>& t) { return t->Finished(); });
}

std::size_t RoutineScheduler::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tasks.begin(), _tasks.end(), [](auto& t) { return !t->Finished(); }));
}

void RoutineScheduler::Clear() {
    auto tasks = std::move(_tasks);
    _tasks.clear();
    for (auto& t : tasks) {
        if (t->owner && t->ownerLife && t->ownerLife->alive) t->owner->_routines.clear();
        t->owner = nullptr;
        t->stopped = true;
        if (!t->running) Finish(*t);
    }
}

// Component's routine members are defined with the scheduler, so that core does not depend on it.

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_destroyed || !_object || !_object->ActiveInHierarchy()) {
        Log::Error("A routine can't be started on '" + (_object ? _object->Name() : std::string("?")) +
                   "' because the object is inactive");
        return {};
    }
    return Runtime::Current().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (auto task = handle.Task()) Runtime::Current().Routines().Stop(task);
}

void Component::StopAllRoutines() {
    if (_routines.empty()) return; // most components never start one; skip the scheduler lookup
    Runtime::Current().Routines().StopAllOf(*this);
}

} // namespace engine
