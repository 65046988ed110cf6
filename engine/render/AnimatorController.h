#pragma once
// A small state machine for Animator: bool parameters with defaults, states that each play a clip, and
// transitions (from one state or from any state) taken when all their bool conditions hold. The first
// state added is the default.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/RuntimeAnimatorController.h"

namespace engine {

class AnimatorController final : public RuntimeAnimatorController {
public:
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        float speed = 1.0f;
    };
    struct Condition {
        std::string parameter;
        bool value = true;
    };
    struct Transition {
        /// Empty: from any state (never into the state already playing).
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
    };
    struct Parameter {
        std::string name;
        bool defaultValue = false;
    };

    void AddBool(std::string name, bool defaultValue = false);
    void AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed = 1.0f);
    void AddTransition(std::string from, std::string to, std::vector<Condition> conditions);

    const std::vector<State>& States() const { return _states; }
    const std::vector<Transition>& Transitions() const { return _transitions; }
    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const State* FindState(const std::string& name) const;

    const AnimatorController& Graph() const override { return *this; }
    std::shared_ptr<AnimationClip> Resolve(const std::shared_ptr<AnimationClip>& clip) const override {
        return clip;
    }

private:
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::vector<Parameter> _parameters;
};

} // namespace engine
