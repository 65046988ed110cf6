#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

namespace {
constexpr std::size_t kPrefetchAhead = 8;
}

TweenManager& TweenManager::Get() {
    return Runtime::Current().GetOrAddSubsystem<TweenManager>();
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    _walk.push_back(tween.get());
    _tweens.push_back(std::move(tween));
}

void TweenManager::OnTweens() {
    const double scaled = Time::deltaTime;
    const double real = Time::unscaledDeltaTime;
    // Index, not iterators: callbacks may create tweens (appended, first advanced next frame).
    const std::size_t count = _walk.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Tweens are separate allocations: fetch a few ahead so the walk is not one cache miss per tween.
        if (i + kPrefetchAhead < count) {
            const char* ahead = reinterpret_cast<const char*>(_walk[i + kPrefetchAhead]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        TweenCore* t = _walk[i];
        const double dt = t->Realtime() ? real : scaled;
        if (t->AdvanceWithinLoop(dt)) [[likely]] {
            // The setter or an update callback may have killed it.
            if (!t->IsActive()) [[unlikely]]
                _dirty = true;
        } else if (t->IsActive() && !t->InSequence()) {
            t->Advance(dt);
            if (!t->IsActive()) _dirty = true;
        } else {
            _dirty = true;
        }
    }
    Compact();
}

void TweenManager::Compact() {
    if (!_dirty) return;
    auto gone = [](const TweenCore* t) { return !t->IsActive() || t->InSequence(); };
    std::erase_if(_walk, gone);
    std::erase_if(_tweens, [&](const std::shared_ptr<TweenCore>& t) { return gone(t.get()); });
    _dirty = false;
}

int TweenManager::KillTarget(const Object& target, bool complete) {
    int n = 0;
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        TweenCore* t = _tweens[i].get();
        if (t->IsActive() && !t->InSequence() && t->Target() == &target) {
            t->Kill(complete);
            ++n;
        }
    }
    _dirty = _dirty || n > 0;
    return n;
}

int TweenManager::KillAll(bool complete) {
    int n = 0;
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        TweenCore* t = _tweens[i].get();
        if (t->IsActive() && !t->InSequence()) {
            t->Kill(complete);
            ++n;
        }
    }
    _dirty = _dirty || n > 0;
    return n;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(),
                                          [](const auto& t) { return t->IsActive() && !t->InSequence(); }));
}

bool TweenManager::IsTweening(const Object& target) const {
    return std::any_of(_tweens.begin(), _tweens.end(), [&](const auto& t) {
        return t->IsActive() && !t->InSequence() && t->Target() == &target && t->IsPlaying();
    });
}

} // namespace engine::tween
