/*
 * Owns the live tweens in _tweens and advances them through _walk, a parallel list of raw pointers
 * paired with run functions. OnTweens walks that list, merges the tweens created meanwhile and
 * drops those that were killed or put in a sequence. KillTarget and KillAll only mark the lists
 * dirty; they shrink in the next OnTweens.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

TweenManager& TweenManager::Get() {
    return Runtime::Current().GetOrAddSubsystem<TweenManager>();
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    (_walking ? _added : _walk).push_back({tween.get(), tween->RunFunction()});
    _tweens.push_back(std::move(tween));
}

void TweenManager::OnTweens() {
    const double scaled = Time::deltaTime;
    const double real = Time::unscaledDeltaTime;
    // One call per run of tweens of one kind; callbacks may create tweens (they wait in _added and first
    // advance next frame) and kill any tween (it leaves the lists below).
    _walking = true;
    const TweenCore::WalkEntry* entries = _walk.data();
    const std::size_t count = _walk.size();
    // Each call returns how many entries it advanced: for tweens of kinds A, A, B the steps are 2
    // and 1.
    for (std::size_t i = 0; i < count;)
        i += entries[i].run(entries + i, count - i, scaled, real, _dirty);
    _walking = false;
    if (!_added.empty()) {
        _walk.insert(_walk.end(), _added.begin(), _added.end());
        _added.clear();
    }
    Compact();
}

void TweenManager::Compact() {
    if (!_dirty) return;
    auto gone = [](const TweenCore* t) { return !t->IsActive() || t->InSequence(); };
    // _walk goes first: the test reads tweens through its raw pointers, and _tweens may hold the
    // last reference to them.
    std::erase_if(_walk, [&](const TweenCore::WalkEntry& e) { return gone(e.tween); });
    std::erase_if(_tweens, [&](const std::shared_ptr<TweenCore>& t) { return gone(t.get()); });
    _dirty = false;
}

int TweenManager::KillTarget(const Object& target, bool complete) {
    int n = 0;
    // Kill may run callbacks that add tweens and reallocate _tweens, so the loop uses an index and
    // rereads the size.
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

// A paused tween does not count, while one still waiting for its delay does.
bool TweenManager::IsTweening(const Object& target) const {
    return std::any_of(_tweens.begin(), _tweens.end(), [&](const auto& t) {
        return t->IsActive() && !t->InSequence() && t->Target() == &target && t->IsPlaying();
    });
}

} // namespace engine::tween
