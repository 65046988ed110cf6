#pragma once
// Plays a base controller's states and transitions with some clips replaced by others (a splash effect
// picks one random clip and plays it in every state).

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/AnimatorController.h"

namespace engine {

class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> base);

    using Override = std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>;

    /// Plays `replacement` wherever `original` would play; a null replacement removes the override.
    void SetOverride(const std::shared_ptr<AnimationClip>& original,
                     std::shared_ptr<AnimationClip> replacement);
    /// Every clip of the base with its replacement (null when none).
    std::vector<Override> GetOverrides() const;
    void ApplyOverrides(const std::vector<Override>& overrides);
    const std::shared_ptr<const RuntimeAnimatorController>& Base() const { return _base; }

    const AnimatorController& Graph() const override { return _base->Graph(); }
    std::shared_ptr<AnimationClip> Resolve(const std::shared_ptr<AnimationClip>& clip) const override;

private:
    std::shared_ptr<const RuntimeAnimatorController> _base;
    std::vector<Override> _overrides;
};

} // namespace engine
