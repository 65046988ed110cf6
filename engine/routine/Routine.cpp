/*
 * Passes control between nested coroutines: awaiting a child makes it the task's leaf and runs it
 * at once, and its end hands both back to the parent.
 */
#include "engine/routine/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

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
        // Must precede the transfer, since the parent's next wait is resumed through leaf.
        if (p.task) p.task->leaf = p.parent;
        return p.parent;
    }
    // A finished root is only marked; its frame stays suspended until the scheduler destroys it.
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
    if (cp.task) cp.task->leaf = child;
    return child;
}

detail::PredicateAwaiter operator co_await(const RoutineHandle& handle) {
    // Captures a copy because the predicate runs on later frames; even an already ended routine
    // costs one frame.
    return WaitWhile([handle] { return handle.IsRunning(); });
}

} // namespace engine
