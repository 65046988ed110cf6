/*
 * Places a hand picture at a point on the screen, flips it to stay in view and changes its sprite
 * by state. The PointOn and PointOnWorld calls all end in PointOnScreen, world positions passing
 * through GetScreenPosition first. Follow repeats the pointing on each LateUpdate, and SwipeFromTo
 * does it from its own routine; these and the swipe tweens write the same position, so only one
 * should run at a time. StateSwitchSequence plays SetState calls over time, apart from the
 * movement.
 */
#include "game/tutorial/HandPointer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void HandPointer::Inject(engine::Context&) {
    Init();
}

void HandPointer::Init() {
    _transform = GetComponent<engine::ui::RectTransform>();
}

void HandPointer::SetState(State state) {
    // _config.state still holds the previous state here, so this test must come before it is
    // overwritten.
    if (_config.state == State::Pressing) ShowParticles(false);
    _config.state = state;
    // Pointing is the fallback: a state other than Up or Pressing gets this sprite.
    const std::string* sprite = &_config.spritePointing;
    if (state == State::Up) sprite = &_config.spriteUp;
    if (state == State::Pressing) {
        sprite = &_config.spritePressing;
        ShowParticles(true);
    }
    if (_config.image) _config.image->sprite = *sprite;
}

void HandPointer::ShowParticles(bool show) {
    if (!_config.particlesPressGO) return;
    // Off first, so a press after a press starts the effect again.
    _config.particlesPressGO->SetActive(false);
    if (show) _config.particlesPressGO->SetActive(true);
}

engine::tween::Sequence HandPointer::StateSwitchSequence(const std::vector<std::pair<State, float>>& states) {
    // Two sequences at once would keep overriding each other's sprite, so the earlier one ends
    // first.
    if (_stateSwitchSeq) _stateSwitchSeq.Kill();
    auto sequence = engine::tween::NewSequence(*this);
    // Named members rather than a structured binding: clang 14 cannot capture a binding in a lambda.
    for (const auto& step : states) {
        const State state = step.first;
        // The list {Up, 0.5}, {Pressing, 0.3} shows Up, waits 0.5, shows Pressing and waits 0.3.
        // The state is captured by value because the caller's list may be gone when the callback
        // runs.
        sequence.AppendCallback([this, state] { SetState(state); });
        sequence.AppendInterval(step.second);
    }
    sequence.SetTarget(*this).SetLoops(-1).SetUpdate(true);
    _stateSwitchSeq = sequence;
    return sequence;
}

void HandPointer::Follow(engine::Component* target) {
    if (!target) {
        StopFollow();
        return;
    }
    _followTarget = target;
    _isFollowing = true;
    // Points at once instead of waiting for the next LateUpdate, which also activates a hidden
    // hand.
    PointOn(*target);
}

void HandPointer::StopFollow() {
    _followTarget = nullptr;
    _isFollowing = false;
}

// When the target is gone, following ends but the hand stays visible at its last position.
void HandPointer::LateUpdate() {
    if (!_isFollowing) return;
    if (_followTarget)
        PointOn(*_followTarget);
    else
        StopFollow();
}

void HandPointer::PointOn(const engine::Component& target, engine::Vec3 offset) {
    PointOn(target.GetObject(), offset);
}

void HandPointer::PointOn(const engine::SceneObject& target, engine::Vec3 offset) {
    if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
    // An element's own position is its pivot, which may be any corner: its centre is what a finger presses.
    if (auto* rect = target.GetComponent<engine::ui::RectTransform>()) {
        // The centre is used as a screen point, so the offset is in screen units here; for other
        // objects it is in world units and is added before the camera conversion.
        const engine::Vec2 centre = rect->WorldRect().Center();
        PointOnScreen(centre + engine::Vec2(offset));
        return;
    }
    PointOnWorld(target.GetTransform().Position() + offset);
}

void HandPointer::PointOnScreen(engine::Vec2 p) {
    engine::Transform& t = GetTransform();
    t.SetPosition({p.x, p.y, 0});
    // Covers a call made before Inject. Without a RectTransform the hand is still moved, but not
    // flipped.
    if (!_transform) Init();
    if (!_transform) return;
    // The picture reaches this far right of and below the fingertip; turned over, the other way.
    const engine::Rect own = _transform->WorldRect();
    const engine::Vec2 pivot = _transform->Pivot();
    // For a 100 by 200 picture with pivot (0.2, 0.9), right is 80 and below is 180. At x 1000 on a
    // screen 1050 wide, 1080 is past the edge, so sx is -1; at y 100 the bottom would be at -80,
    // so sy is -1.
    const float right = (1.0f - pivot.x) * own.width, below = pivot.y * own.height;
    const float sx = p.x + right > static_cast<float>(engine::Screen::width) ? -1.0f : 1.0f;
    const float sy = p.y - below < 0.0f ? -1.0f : 1.0f;
    // Replaces the whole local scale, so a size set through the hand's own scale is lost here.
    t.SetLocalScale({sx, sy, 1.0f});
}

void HandPointer::PointOnWorld(const engine::Vec3& world) {
    PointOnScreen(GetScreenPosition(world));
}

engine::Vec2 HandPointer::GetScreenPosition(const engine::Vec3& world) {
    const engine::Camera* camera = engine::Camera::Main();
    // With no main camera, the world x and y are taken as screen coordinates.
    if (!camera) return {world.x, world.y};
    const engine::Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// Moves only the position: the flip chosen by the last PointOnScreen is kept for the whole swipe.
engine::tween::Tween HandPointer::SwipeToScreenPos(engine::Vec2 p, float duration) {
    return engine::tween::Move(GetTransform(), {p.x, p.y, 0}, duration).SetEase(engine::tween::Ease::Linear);
}

// The world point is converted once, at the call, so a camera that moves later does not shift the
// goal.
engine::tween::Tween HandPointer::SwipeToWorldPos(const engine::Vec3& world, float duration) {
    return SwipeToScreenPos(GetScreenPosition(world), duration);
}

// Repeats three phases: rest on `from`, glide to `to`, rest on `to`. Positions are read anew each
// frame, so moving objects are tracked, and a phase ends early when an object it needs is gone.
// The routine ends when the hand is destroyed, or when it is found disabled at the end of a round.
engine::Routine HandPointer::SwipeFromTo(engine::Ref<engine::SceneObject> from,
                                         engine::Ref<engine::SceneObject> to, float duration,
                                         float stayOnFromDuration, float stayOnToDuration) {
    // Held by Refs: the merged balls are destroyed while the routine runs.
    const engine::Ref<HandPointer> self = this;
    if (!self || !Enabled()) co_return;
    double t0 = engine::Time::time;
    while (true) {
        while (engine::Time::time - t0 <= stayOnFromDuration && from) {
            PointOnWorld(from->GetTransform().Position());
            co_await engine::NextFrame();
            // The hand may have been destroyed during the wait, so this check must come before any
            // member is used again.
            if (!self) co_return;
        }
        t0 = engine::Time::time;
        while (engine::Time::time - t0 <= duration && from && to) {
            // With duration 0.5 and 0.2 elapsed, k is 0.4 and the hand is 40% of the way. A
            // duration of 0 skips the division and goes straight to the end.
            const float k =
                duration > 0 ? std::clamp(static_cast<float>(engine::Time::time - t0) / duration, 0.0f, 1.0f)
                             : 1.0f;
            const engine::Vec3 a = from->GetTransform().Position(), b = to->GetTransform().Position();
            PointOnWorld(a + (b - a) * k);
            co_await engine::NextFrame();
            if (!self) co_return;
        }
        t0 = engine::Time::time;
        while (engine::Time::time - t0 <= stayOnToDuration && to) {
            PointOnWorld(to->GetTransform().Position());
            co_await engine::NextFrame();
            if (!self) co_return;
        }
        // When both objects are gone all three loops are skipped, and without this wait the outer
        // loop would spin forever inside one frame.
        co_await engine::NextFrame();
        if (!self || !Enabled()) co_return;
        t0 = engine::Time::time;
    }
}

// Ends the following and the state sequence; enabling the hand again restarts neither, so the
// caller has to start them anew.
void HandPointer::OnDisable() {
    StopFollow();
    if (_stateSwitchSeq) _stateSwitchSeq.Kill();
    _stateSwitchSeq = {};
    engine::tween::KillTarget(*this);
}
