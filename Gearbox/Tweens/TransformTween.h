#pragma once
// Takes the target to the pose of another transform: world position, world rotation and local scale,
// three tweens run together. The need-flags choose what ResetValue snaps; the run always does all three.

#include "Gearbox/Tweens/AbstractTween.h"

namespace Gearbox::Tweens {

class TransformTween : public AbstractTween {
public:
    struct Config {
        bool needMove = false;
        bool needRotate = false;
        bool needScale = false;
        engine::Ref<engine::Transform> start{};
        engine::Ref<engine::Transform> end{};
    };
    using AbstractTween::Configure;
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    void SetValue(engine::Transform* pose, bool isStart) { (isStart ? _config.start : _config.end) = pose; }
    void ResetValue(bool straight = true) override;
    void Stop() override;
    void Kill() override;
    void Pause() override;
    void Continue() override;

protected:
    engine::tween::Tween Build(bool straight) override;
    void OnCompleted() override;
    bool CanExecute() const override;

private:
    Config _config;
    engine::tween::Tween _rotationTween;
    engine::tween::Tween _scaleTween;
};

} // namespace Gearbox::Tweens
