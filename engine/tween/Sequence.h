#pragma once
// A handle to a sequence: tweens and callbacks on one timeline, built right after NewSequence(owner) and then
// played as one tween (delay, loops, ease, time mode, callbacks). Tweens placed in a sequence are driven by
// it alone; controlling them through their own handles does nothing.
//
//   auto s = engine::tween::NewSequence(*this);
//   s.AppendCallback([&] { SetState(Pointing); }).AppendInterval(1.0f)
//    .AppendCallback([&] { SetState(Pressing); }).AppendInterval(0.3f)
//    .SetLoops(-1).SetUpdate(true);

#include "engine/tween/Tween.h"

namespace engine::tween {

class SequenceCore;

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core);

    /// At the end of the timeline.
    Sequence& Append(const Tween& tween);
    /// At the start, moving everything else later by the tween's length.
    Sequence& Prepend(const Tween& tween);
    /// At the same time as the last tween or callback placed.
    Sequence& Join(const Tween& tween);
    /// At `seconds` from the start.
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& PrependCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

    // The tween settings, returning the sequence for chaining.
    Sequence& SetEase(Ease ease, float amplitudeOrOvershoot = Easing::kDefault,
                      float period = Easing::kDefault) {
        Tween::SetEase(ease, amplitudeOrOvershoot, period);
        return *this;
    }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        Tween::SetLoops(loops, type);
        return *this;
    }
    Sequence& SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return *this;
    }
    Sequence& SetUpdate(bool ignoreTimeScale) {
        Tween::SetUpdate(ignoreTimeScale);
        return *this;
    }
    Sequence& SetTarget(const Object& target) {
        Tween::SetTarget(target);
        return *this;
    }
    Sequence& SetLink(const Object& owner) {
        Tween::SetLink(owner);
        return *this;
    }
    Sequence& SetAutoKill(bool autoKill) {
        Tween::SetAutoKill(autoKill);
        return *this;
    }
    Sequence& OnStart(std::function<void()> callback) {
        Tween::OnStart(std::move(callback));
        return *this;
    }
    Sequence& OnUpdate(std::function<void()> callback) {
        Tween::OnUpdate(std::move(callback));
        return *this;
    }
    Sequence& OnStepComplete(std::function<void()> callback) {
        Tween::OnStepComplete(std::move(callback));
        return *this;
    }
    Sequence& OnComplete(std::function<void()> callback) {
        Tween::OnComplete(std::move(callback));
        return *this;
    }
    Sequence& OnKill(std::function<void()> callback) {
        Tween::OnKill(std::move(callback));
        return *this;
    }

private:
    SequenceCore* Seq() const;
};

} // namespace engine::tween
