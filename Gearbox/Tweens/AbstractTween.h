#pragma once
// Base of the ready-made animation components: each animates one property of its target between a start
// and an end value through the tween engine, forwards (Execute(true): start to end) or backwards, with the
// configured duration, delay, easing, loops and time mode, and reports when all loops have played.
// Designers fire them from code or wiring with one call; windows wait on IsCompleted to finish closing.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine {
class AssetReader;
}

namespace Gearbox::Tweens {

class AbstractTween : public engine::Component {
public:
    engine::Event<> onStart;
    engine::Event<> onComplete;

    struct Config {
        bool ignoreTimeScale = false;
        float duration = 0.0f;
        float delay = 0.0f;
        engine::tween::Ease easeType = engine::tween::Ease::Linear;
        bool canBeInterrupted = true;
        bool executeOnEnable = false;
        bool overrideValueOnCreate = true;
        bool overrideValueOnExecute = true;
        engine::tween::LoopType loopType = engine::tween::LoopType::Incremental;
        /// -1 loops for ever.
        int loopCount = 1;
        /// None animates the component's own transform. Not in assets: the builder points it at an object.
        engine::Ref<engine::Transform> target{};

        /// From a scene or config asset, strictly, under the field names above.
        void Read(engine::AssetReader& reader);
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    bool IsCompleted() const { return _isCompleted; }
    const engine::tween::Tween& Tween() const { return _currTween; }
    float Duration() const { return _config.duration; }
    engine::Transform& Target() const;

    // The editor's two menu commands run Execute(true) and Execute(false); there is no run-time menu.
    virtual void Execute(bool straight = true);
    virtual void Stop();
    virtual void Kill();
    virtual void Pause();
    virtual void Continue();
    virtual void ResetValue(bool straight = true) = 0;

    void SetUpdate(bool ignoreTimeScale) { _config.ignoreTimeScale = ignoreTimeScale; }
    void SetDuration(float duration) { _config.duration = duration; }
    void SetDelay(float delay) { _config.delay = delay; }
    void SetTarget(engine::Transform* target) { _config.target = target; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// The subclass's tween towards the goal (the end value when `straight`).
    virtual engine::tween::Tween Build(bool straight) = 0;
    virtual void OnCompleted();
    virtual bool CanExecute() const;
    /// Easing, loops, time mode and delay of this component, in that order.
    engine::tween::Tween& ApplyTiming(engine::tween::Tween& t) const;
    static bool IsRunning(const engine::tween::Tween& t) { return t && t.IsActive() && t.IsPlaying(); }

    engine::tween::Tween _currTween;

private:
    Config _config;
    bool _isCompleted = true;
};

} // namespace Gearbox::Tweens
