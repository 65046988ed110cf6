#pragma once
// Plays a controller on its object: holds the bool parameters, takes the transitions whose conditions hold,
// advances the current state's clip on game time and applies it every frame. Setting a controller (or an
// override of one) starts from its default state with its default parameters.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/RuntimeAnimatorController.h"

namespace engine {

class AnimationClip;

class Animator : public Component {
public:
    float speed = 1.0f;

    std::shared_ptr<RuntimeAnimatorController> GetRuntimeAnimatorController() const { return _controller; }
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);

    void SetBool(const std::string& name, bool value);
    /// Unknown parameters read false.
    bool GetBool(const std::string& name) const;
    /// Jumps to a state by name; an unknown name changes nothing.
    void Play(const std::string& stateName, float normalizedTime = 0.0f);

    const std::string& CurrentStateName() const { return _state; }
    /// Seconds into the current state.
    float CurrentStateTime() const { return _time; }
    /// The clip now playing, after overrides.
    std::shared_ptr<AnimationClip> CurrentClip() const;

    /// Advances by `dt` seconds and applies the pose (Update does this with game time).
    void Advance(float dt);

protected:
    void Update() override;

private:
    void TakeTransitions();

    std::shared_ptr<RuntimeAnimatorController> _controller;
    std::vector<std::pair<std::string, bool>> _params;
    std::string _state;
    float _time = 0;
};

} // namespace engine
