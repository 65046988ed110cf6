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

namespace engine {

class Component;
struct RoutineTask;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitState {
        enum Kind : unsigned char { NextFrame, Scaled, Realtime, Until, While, FixedStep, Child };
        Kind kind = NextFrame;
        long frame = 0;     // earliest frame to resume in
        float until = 0.0f; // for Scaled and Realtime
        std::function<bool()> predicate;
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        WaitState wait;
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

/// One started routine (the root coroutine and the nested one currently running).
struct RoutineTask {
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
struct WaitAwaiter {
    Routine::WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
} // namespace detail

/// Resumes once `seconds` of scaled game time have passed (never while timeScale is 0).
detail::WaitAwaiter Wait(float seconds);
/// Resumes once `seconds` of real time have passed, whatever the time scale.
detail::WaitAwaiter WaitRealtime(float seconds);
/// Resumes on the next frame.
detail::WaitAwaiter NextFrame();
/// Resumes on the first later frame on which the predicate holds.
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
/// Resumes on the first later frame on which the predicate no longer holds.
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate);
/// Resumes after the next fixed step (after its physics step and contacts).
detail::WaitAwaiter WaitFixedStep();
/// Waits until a started routine has ended.
detail::WaitAwaiter operator co_await(const RoutineHandle& handle);

} // namespace engine
