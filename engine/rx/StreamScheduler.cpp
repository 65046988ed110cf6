/*
 * Keeps the subscriptions in one list, in the order they were added, and calls the live ones from
 * two passes, one run per frame and one per fixed step. A callable may add or dispose streams
 * while a pass runs, so disposing only marks an entry, and erasing waits until no pass is on the
 * stack. The free functions add to the current runtime's scheduler; the owned forms wrap the
 * unowned ones and tie the handle to the component.
 */
#include "engine/rx/StreamScheduler.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/rx/Observable.h"

namespace engine::rx {

std::shared_ptr<IDisposable> StreamScheduler::Add(Kind kind, std::function<void()> fn, float seconds,
                                                  bool realtime) {
    auto s = std::make_shared<Subscription>();
    s->kind = kind;
    s->fn = std::move(fn);
    s->realtime = realtime;
    // An absolute time on the chosen clock, which RunFrame must read again to compare: 2 seconds
    // added at time 10 is due at 12.
    s->due = seconds + (realtime ? Time::unscaledTime : Time::time);
    _subs.push_back(s);
    return s;
}

void StreamScheduler::RunFrame() {
    ++_passes;
    // Taken before the loop, so a stream added by a callable first runs in a later pass. The index
    // survives the reallocation such an add may cause; an iterator would not.
    const std::size_t count = _subs.size();
    for (std::size_t i = 0; i < count; ++i) {
        Subscription* s = _subs[i].get();
        if (s->disposed) continue;
        if (s->kind == Kind::EveryUpdate) {
            // Called through a copy because a callable that disposes its own stream clears s->fn
            // while it is still running.
            auto fn = s->fn;
            fn();
        } else if (s->kind == Kind::Timer) {
            double now = s->realtime ? Time::unscaledTime : Time::time;
            if (now >= s->due) {
                auto fn = std::move(s->fn);
                // Disposed before the call, so a nested pass cannot fire the timer twice and its
                // handle already reads as disposed inside the callable.
                s->Dispose();
                fn();
            }
        }
    }
    --_passes;
    Sweep();
}

void StreamScheduler::RunFixedStep() {
    ++_passes;
    const std::size_t count = _subs.size();
    for (std::size_t i = 0; i < count; ++i) {
        Subscription* s = _subs[i].get();
        if (s->disposed || s->kind != Kind::EveryFixedUpdate) continue;
        auto fn = s->fn;
        fn();
    }
    --_passes;
    Sweep();
}

void StreamScheduler::Sweep() {
    // A nested pass leaves the erasing to the outermost one, whose index and count would otherwise
    // go stale.
    if (_passes == 0) std::erase_if(_subs, [](auto& s) { return s->disposed; });
}

std::size_t StreamScheduler::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_subs.begin(), _subs.end(), [](auto& s) { return !s->disposed; }));
}

void StreamScheduler::Clear() {
    for (auto& s : _subs)
        s->Dispose();
    // During a pass the entries stay, marked as disposed, for the loop to skip and Sweep to erase.
    if (_passes == 0) _subs.clear();
}

Disposable EveryUpdateUnowned(std::function<void()> onNext) {
    return Disposable(
        Runtime::Current().Streams().Add(StreamScheduler::Kind::EveryUpdate, std::move(onNext)));
}
Disposable EveryFixedUpdateUnowned(std::function<void()> onNext) {
    return Disposable(
        Runtime::Current().Streams().Add(StreamScheduler::Kind::EveryFixedUpdate, std::move(onNext)));
}
Disposable TimerUnowned(float seconds, std::function<void()> onNext) {
    return Disposable(
        Runtime::Current().Streams().Add(StreamScheduler::Kind::Timer, std::move(onNext), seconds));
}
Disposable TimerRealtimeUnowned(float seconds, std::function<void()> onNext) {
    return Disposable(
        Runtime::Current().Streams().Add(StreamScheduler::Kind::Timer, std::move(onNext), seconds, true));
}

Disposable EveryUpdate(Component& owner, std::function<void()> onNext) {
    return EveryUpdateUnowned(std::move(onNext)).AddTo(owner);
}
Disposable EveryFixedUpdate(Component& owner, std::function<void()> onNext) {
    return EveryFixedUpdateUnowned(std::move(onNext)).AddTo(owner);
}
Disposable Timer(Component& owner, float seconds, std::function<void()> onNext) {
    return TimerUnowned(seconds, std::move(onNext)).AddTo(owner);
}
Disposable TimerRealtime(Component& owner, float seconds, std::function<void()> onNext) {
    return TimerRealtimeUnowned(seconds, std::move(onNext)).AddTo(owner);
}

} // namespace engine::rx
