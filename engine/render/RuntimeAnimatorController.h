#pragma once
// What an Animator plays: a controller's states and transitions, with each state's clip possibly replaced
// (an override controller). Both AnimatorController and AnimatorOverrideController are one.

#include <memory>
#include <vector>

namespace engine {

class AnimationClip;
class AnimatorController;

class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;
    /// The controller whose states and transitions apply.
    virtual const AnimatorController& Graph() const = 0;
    /// The clip to play in place of `clip`.
    virtual std::shared_ptr<AnimationClip> Resolve(const std::shared_ptr<AnimationClip>& clip) const = 0;
    /// Every distinct clip of the graph's states, before replacement, in state order.
    std::vector<std::shared_ptr<AnimationClip>> AnimationClips() const;
};

} // namespace engine
