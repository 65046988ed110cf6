#pragma once
// The tutorial's animated hand on the interface: it shows one of three drawn poses (pointing, pressing,
// lifted), points at interface elements or at world points through the main camera, turns itself away
// from the screen edges it would leave, follows a target, and mimes a drag between two world objects.
// Its fingertip is its pivot, so every position it is given is where the finger touches.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui

class HandPointer : public engine::Component {
public:
    enum class State { Pointing = 0, Pressing = 1, Up = 2 };

    struct Config {
        State state = State::Pointing;
        std::string spritePointing = "Hand";
        std::string spritePressing = "HandPressing";
        std::string spriteUp = "HandUp";
        /// Shows the pose picture.
        engine::Ref<engine::ui::Image> image{};
        /// Shown while pressing; none: no press effect.
        engine::Ref<engine::SceneObject> particlesPressGO{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    State CurrentState() const { return _config.state; }
    void SetState(State state);
    /// Loops the poses for ever on real time, each for its delay; replaces the running loop.
    engine::tween::Sequence StateSwitchSequence(const std::vector<std::pair<State, float>>& states);
    const engine::tween::Sequence& StateSwitchSeq() const { return _stateSwitchSeq; }

    /// Points at `target` now and after every frame's updates while it exists; none stops following.
    void Follow(engine::Component* target);
    void StopFollow();
    bool IsFollowing() const { return _isFollowing; }

    void PointOn(const engine::Component& target, engine::Vec3 offset = {0, 0, 0});
    /// Shows the hand; an interface element is pointed at the centre of its rectangle, anything else at
    /// the screen point of its world position.
    void PointOn(const engine::SceneObject& target, engine::Vec3 offset = {0, 0, 0});
    /// The fingertip at `p` (screen pixels); the hand is mirrored when it would reach past the right or the
    /// bottom screen edge.
    void PointOnScreen(engine::Vec2 p);
    void PointOnWorld(const engine::Vec3& world);
    /// The main camera's screen point of `world`.
    static engine::Vec2 GetScreenPosition(const engine::Vec3& world);

    /// Moves the fingertip to `p` in `duration` seconds, linearly (neither shown nor mirrored).
    engine::tween::Tween SwipeToScreenPos(engine::Vec2 p, float duration);
    engine::tween::Tween SwipeToWorldPos(const engine::Vec3& world, float duration);

    /// The drag, looping until the hand is disabled: rests on `from`, glides to `to`, rests there. A
    /// phase whose objects are gone is skipped, so once both are destroyed it only idles. The caller
    /// starts it as its own routine.
    engine::Routine SwipeFromTo(engine::Ref<engine::SceneObject> from, engine::Ref<engine::SceneObject> to,
                                float duration, float stayOnFromDuration, float stayOnToDuration);

    engine::ui::RectTransform* RectTransform() const { return _transform.Get(); }

protected:
    void Inject(engine::Context& context) override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Init();
    void ShowParticles(bool show);

    Config _config;
    engine::Ref<engine::ui::RectTransform> _transform;
    bool _isFollowing = false;
    engine::Ref<engine::Component> _followTarget;
    engine::tween::Sequence _stateSwitchSeq;
};
