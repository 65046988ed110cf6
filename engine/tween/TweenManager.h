#pragma once
// The runtime's list of live tweens, advanced once per frame in the tween phase: game-time tweens by
// Time::deltaTime, real-time ones by Time::unscaledDeltaTime. Tweens created during the phase start moving
// on the next frame; killed ones leave the list at the end of the phase.

#include <memory>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/tween/TweenCore.h"

namespace engine {
class Object;
}

namespace engine::tween {

class TweenManager final : public Subsystem {
public:
    /// The runtime's manager (created on first use).
    static TweenManager& Get();

    void Add(std::shared_ptr<TweenCore> tween);
    void OnTweens() override;

    /// Kills every top-level tween and sequence whose target is `target`; returns how many.
    int KillTarget(const Object& target, bool complete = false);
    int KillAll(bool complete = false);
    /// Active top-level tweens and sequences.
    int ActiveCount() const;
    bool IsTweening(const Object& target) const;

private:
    void Compact();

    std::vector<std::shared_ptr<TweenCore>> _tweens;
    // The same tweens in the order they advance, each with the function that advances its run. Tweens
    // added during the walk wait in _added, so the walk's entries never move under it.
    std::vector<TweenCore::WalkEntry> _walk;
    std::vector<TweenCore::WalkEntry> _added;
    bool _walking = false;
    bool _dirty = false;
};

} // namespace engine::tween
