/*
 * Runs a controller's state machine on one object. Each frame, Update hands the frame time to
 * Advance, which follows transitions first, then moves the state's time on and samples its clip.
 * States come from the controller's Graph() and clips pass through its Resolve(), so an override
 * changes what is shown but not where transitions lead.
 */
#include "engine/render/Animator.h"

#include "engine/core/Time.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorController.h"

namespace engine {

// Bools set earlier are dropped along with the old state, so set parameters after this call.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    _controller = std::move(controller);
    _params.clear();
    _state.clear();
    _time = 0;
    if (!_controller) return;
    const AnimatorController& g = _controller->Graph();
    for (const auto& p : g.Parameters())
        _params.emplace_back(p.name, p.defaultValue);
    if (!g.States().empty()) _state = g.States().front().name;
}

void Animator::SetBool(const std::string& name, bool value) {
    for (auto& [n, v] : _params)
        if (n == name) {
            v = value;
            return;
        }
    _params.emplace_back(name, value);
}

bool Animator::GetBool(const std::string& name) const {
    for (auto& [n, v] : _params)
        if (n == name) return v;
    return false;
}

// normalizedTime is a fraction of the clip: 0.5 of a 2 second clip starts at 1 second. The pose is
// not applied until the next Advance, which may first take a transition out of this state.
void Animator::Play(const std::string& stateName, float normalizedTime) {
    if (!_controller) return;
    const auto* s = _controller->Graph().FindState(stateName);
    if (!s) return;
    _state = stateName;
    auto clip = _controller->Resolve(s->clip);
    _time = clip ? normalizedTime * clip->Length() : 0.0f;
}

std::shared_ptr<AnimationClip> Animator::CurrentClip() const {
    if (!_controller) return nullptr;
    const auto* s = _controller->Graph().FindState(_state);
    return s ? _controller->Resolve(s->clip) : nullptr;
}

void Animator::TakeTransitions() {
    const AnimatorController& g = _controller->Graph();
    // At most a few hops per frame, so a cycle of always-true transitions cannot hang the frame.
    for (int hop = 0; hop < 4; ++hop) {
        const AnimatorController::Transition* taken = nullptr;
        // The first transition that fits wins, so the order of adding is their priority. One
        // without conditions fits at once.
        for (const auto& t : g.Transitions()) {
            if (!t.from.empty() && t.from != _state) continue;
            if (t.from.empty() && t.to == _state) continue;
            bool ok = true;
            for (const auto& c : t.conditions)
                if (GetBool(c.parameter) != c.value) ok = false;
            if (ok && g.FindState(t.to)) {
                taken = &t;
                break;
            }
        }
        if (!taken) return;
        _state = taken->to;
        _time = 0;
    }
}

void Animator::Advance(float dt) {
    if (!_controller) return;
    TakeTransitions();
    const auto* s = _controller->Graph().FindState(_state);
    if (!s) return;
    // The time is left to grow past the clip's length; the clip wraps or holds it.
    _time += dt * speed * s->speed;
    if (auto clip = _controller->Resolve(s->clip)) clip->Sample(GetObject(), _time);
}

void Animator::Update() {
    Advance(Time::deltaTime);
}

} // namespace engine
