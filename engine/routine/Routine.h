#pragma once
// Routines: work that spans frames, written as C++20 coroutines returning engine::Routine.
//
//   engine::Routine Blink() {
//       while (true) { co_await engine::Wait(0.5f); Toggle(); }
//   }
//   auto handle = StartRoutine(Blink());
//
// Awaitables: Wait (scaled game time), WaitRealtime, NextFrame, WaitUntil, WaitWhile, WaitFixedStep, a
// nested Routine (runs at once, the caller continues when it ends) and a RoutineHandle (waits until that
// started routine ends). Every wait resumes on a later frame than the one it began in. Routines owned by a
// component end when its object is deactivated or destroyed.

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
struct RoutineTask;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitState {
        enum Kind : unsigned char { NextFrame, Scaled, Realtime, Until, While, FixedStep };
        Kind kind = NextFrame;
        long frame = 0;     // earliest frame to resume in
        double until = 0.0; // for Scaled and Realtime
        std::function<bool()> predicate;
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Handle parent;
        RoutineTask* task = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept;
    };

    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(_h); }
    Handle Release() {
        Handle h = _h;
        _h = nullptr;
        return h;
    }
    /// Awaiting a routine runs it as a child of the awaiting one.
    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{_h}; }

private:
    Handle _h;
};

/// One started routine: the root coroutine, the nested one currently running and what it waits for. The wait
/// lives here rather than in the coroutine frame so the scheduler checks it without touching the frame.
struct RoutineTask {
    Routine::WaitState wait;
    Routine::Handle root;
    Routine::Handle leaf;
    Component* owner = nullptr;
    std::shared_ptr<Object::Life> ownerLife;
    bool running = false;
    bool stopped = false;
    bool done = false;
    bool Finished() const { return stopped || done; }
};

/// Identifies a started routine; empty when the start failed. Awaiting it waits until the routine ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> t) : _task(std::move(t)) {}
    bool IsRunning() const {
        auto t = _task.lock();
        return t && !t->Finished();
    }
    explicit operator bool() const { return !_task.expired(); }
    std::shared_ptr<RoutineTask> Task() const { return _task.lock(); }
    void Reset() { _task.reset(); }

private:
    std::weak_ptr<RoutineTask> _task;
};

namespace detail {
// Fixed steps run so far; WaitFixedStep resumes on the first step after it began waiting.
inline long g_fixedStepCount = 0;

inline void SetWait(RoutineTask& task, Routine::WaitState::Kind kind, float seconds) {
    auto& w = task.wait;
    w.kind = kind;
    if (kind == Routine::WaitState::Scaled)
        w.until = Time::time + seconds;
    else if (kind == Routine::WaitState::Realtime)
        w.until = Time::unscaledTime + seconds;
    w.frame = kind == Routine::WaitState::FixedStep ? g_fixedStepCount + 1 : Time::frameCount + 1;
}

// Time and frame waits: trivially destructible and inline, since every frame wait of every routine goes
// through here.
struct WaitAwaiter {
    Routine::WaitState::Kind kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        if (RoutineTask* t = h.promise().task) SetWait(*t, kind, seconds);
    }
    void await_resume() const noexcept {}
};

struct PredicateAwaiter {
    Routine::WaitState::Kind kind;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        if (RoutineTask* t = h.promise().task) {
            SetWait(*t, kind, 0.0f);
            t->wait.predicate = std::move(predicate);
        }
    }
    void await_resume() const noexcept {}
};
} // namespace detail

/// Resumes once `seconds` of scaled game time have passed (never while timeScale is 0).
inline detail::WaitAwaiter Wait(float seconds) {
    return {Routine::WaitState::Scaled, seconds};
}
/// Resumes once `seconds` of real time have passed, whatever the time scale.
inline detail::WaitAwaiter WaitRealtime(float seconds) {
    return {Routine::WaitState::Realtime, seconds};
}
/// Resumes on the next frame.
inline detail::WaitAwaiter NextFrame() {
    return {Routine::WaitState::NextFrame, 0.0f};
}
/// Resumes after the next fixed step (after its physics step and contacts).
inline detail::WaitAwaiter WaitFixedStep() {
    return {Routine::WaitState::FixedStep, 0.0f};
}
/// Resumes on the first later frame on which the predicate holds.
inline detail::PredicateAwaiter WaitUntil(std::function<bool()> predicate) {
    return {Routine::WaitState::Until, std::move(predicate)};
}
/// Resumes on the first later frame on which the predicate no longer holds.
inline detail::PredicateAwaiter WaitWhile(std::function<bool()> predicate) {
    return {Routine::WaitState::While, std::move(predicate)};
}
/// Waits until a started routine has ended.
detail::PredicateAwaiter operator co_await(const RoutineHandle& handle);

} // namespace engine
