/*
 * Builds and searches the state graph that Animator plays. Transitions refer to states by name and
 * the name is looked up during play, so the two can be added in either order.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>

#include "engine/render/AnimationClip.h"

namespace engine {

// Reads the clips from the graph, so an override controller lists the originals and not their
// replacements. A clip shared by several states appears once.
std::vector<std::shared_ptr<AnimationClip>> RuntimeAnimatorController::AnimationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (const auto& s : Graph().States())
        if (s.clip && std::find(out.begin(), out.end(), s.clip) == out.end()) out.push_back(s.clip);
    return out;
}

void AnimatorController::AddBool(std::string name, bool defaultValue) {
    for (auto& p : _parameters)
        if (p.name == name) {
            p.defaultValue = defaultValue;
            return;
        }
    _parameters.push_back({std::move(name), defaultValue});
}

void AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed) {
    _states.push_back({std::move(name), std::move(clip), speed});
}

void AnimatorController::AddTransition(std::string from, std::string to, std::vector<Condition> conditions) {
    _transitions.push_back({std::move(from), std::move(to), std::move(conditions)});
}

// The first of several equal names wins. The pointer goes into _states, so a later AddState can
// invalidate it.
const AnimatorController::State* AnimatorController::FindState(const std::string& name) const {
    for (const auto& s : _states)
        if (s.name == name) return &s;
    return nullptr;
}

} // namespace engine
