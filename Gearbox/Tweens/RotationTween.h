#pragma once
// Turns the target's local rotation between two sets of Euler angles (degrees) in a rotate mode.

#include "Gearbox/Tweens/AbstractTween.h"
#include "engine/core/Math.h"

namespace Gearbox::Tweens {

class RotationTween : public AbstractTween {
public:
    struct Config {
        engine::tween::RotateMode rotateMode = engine::tween::RotateMode::FastBeyond360;
        engine::Vec3 startRotation{0, 0, 0};
        engine::Vec3 endRotation{0, 0, 0};
    };
    using AbstractTween::Configure;
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    void SetValue(engine::Vec3 value, bool isStart) {
        (isStart ? _config.startRotation : _config.endRotation) = value;
    }
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;

private:
    Config _config;
};

} // namespace Gearbox::Tweens
