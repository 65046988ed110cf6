/*
 * Lays a table of clip replacements over another controller. The graph is the base's own; only
 * Resolve differs, and since it asks the base first, overrides can be stacked. Clips are matched
 * by pointer, not by name.
 */
#include "engine/render/AnimatorOverrideController.h"

#include <algorithm>

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> base)
    : _base(std::move(base)) {
    // An empty controller stands in for null, so Graph and Resolve can use _base unchecked.
    if (!_base) _base = std::make_shared<AnimatorController>();
}

void AnimatorOverrideController::SetOverride(const std::shared_ptr<AnimationClip>& original,
                                             std::shared_ptr<AnimationClip> replacement) {
    // Removing first keeps at most one entry per original.
    std::erase_if(_overrides, [&](const Override& o) { return o.first == original; });
    if (replacement) _overrides.emplace_back(original, std::move(replacement));
}

std::vector<AnimatorOverrideController::Override> AnimatorOverrideController::GetOverrides() const {
    std::vector<Override> out;
    for (auto& clip : AnimationClips()) {
        auto it = std::find_if(_overrides.begin(), _overrides.end(),
                               [&](const Override& o) { return o.first == clip; });
        out.emplace_back(clip, it == _overrides.end() ? nullptr : it->second);
    }
    return out;
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<Override>& overrides) {
    for (auto& [original, replacement] : overrides)
        SetOverride(original, replacement);
}

std::shared_ptr<AnimationClip>
AnimatorOverrideController::Resolve(const std::shared_ptr<AnimationClip>& clip) const {
    // The base may itself be an override: its replacement is what this one replaces.
    std::shared_ptr<AnimationClip> base = _base->Resolve(clip);
    for (auto& [original, replacement] : _overrides)
        if (original == clip || original == base) return replacement;
    return base;
}

} // namespace engine
