#pragma once
// Turns the target towards the rotation of a goal's Euler angles (degrees), by the shortest way.

#include "Gearbox/Tweens/AbstractTween.h"
#include "engine/core/Math.h"

namespace Gearbox::Tweens {

class QuaternionRotationTween : public AbstractTween {
public:
    struct Config {
        bool useLocalSpace = true;
        engine::Vec3 startRotation{0, 0, 0};
        engine::Vec3 endRotation{0, 0, 0};
    };
    using AbstractTween::Configure;
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    void SetValue(engine::Vec3 value, bool isStart) {
        (isStart ? _config.startRotation : _config.endRotation) = value;
    }
    /// Always sets the local angles, whatever the space of the tween.
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;

private:
    Config _config;
};

} // namespace Gearbox::Tweens
