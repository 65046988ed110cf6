#include "engine/routine/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {
// Fixed steps run so far; WaitFixedStep resumes on the first step after it began waiting.
long g_fixedStepCount = 0;
} // namespace detail

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_h) _h.destroy();
        _h = o._h;
        o._h = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (_h) _h.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.parent) {
        if (p.task) p.task->leaf = p.parent;
        return p.parent;
    }
    if (p.task) p.task->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine ended with an exception: ") + e.what());
    } catch (...) {
        Log::Error("A routine ended with an unknown exception");
    }
    std::terminate();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    auto& cp = child.promise();
    cp.parent = parent;
    cp.task = parent.promise().task;
    parent.promise().wait.kind = WaitState::Child;
    if (cp.task) cp.task->leaf = child;
    return child;
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& w = h.promise().wait;
    w = std::move(state);
    switch (w.kind) {
    case Routine::WaitState::Scaled:
        w.until += Time::time;
        break;
    case Routine::WaitState::Realtime:
        w.until += Time::unscaledTime;
        break;
    default:
        break;
    }
    w.frame = w.kind == Routine::WaitState::FixedStep ? g_fixedStepCount + 1 : Time::frameCount + 1;
}
} // namespace detail

namespace {
detail::WaitAwaiter Make(Routine::WaitState::Kind kind, float seconds = 0.0f,
                         std::function<bool()> pred = {}) {
    detail::WaitAwaiter a;
    a.state.kind = kind;
    a.state.until = seconds;
    a.state.predicate = std::move(pred);
    return a;
}
} // namespace

detail::WaitAwaiter Wait(float seconds) {
    return Make(Routine::WaitState::Scaled, seconds);
}
detail::WaitAwaiter WaitRealtime(float seconds) {
    return Make(Routine::WaitState::Realtime, seconds);
}
detail::WaitAwaiter NextFrame() {
    return Make(Routine::WaitState::NextFrame);
}
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return Make(Routine::WaitState::Until, 0.0f, std::move(predicate));
}
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return Make(Routine::WaitState::While, 0.0f, std::move(predicate));
}
detail::WaitAwaiter WaitFixedStep() {
    return Make(Routine::WaitState::FixedStep);
}

detail::WaitAwaiter operator co_await(const RoutineHandle& handle) {
    return WaitWhile([handle] { return handle.IsRunning(); });
}

} // namespace engine
