/*
 * Adds two sizes to the base settings, for ResetValue and Build to read.
 */
#pragma once
// Scales the target (local scale) between two sizes.

#include "Gearbox/Tweens/AbstractTween.h"
#include "engine/core/Math.h"

namespace Gearbox::Tweens {

class ScaleTween : public AbstractTween {
public:
    struct Config {
        // Both sizes default to zero, so a reset before they are set shrinks the target to
        // nothing.
        engine::Vec3 startScale{0, 0, 0};
        engine::Vec3 endScale{0, 0, 0};
    };
    using AbstractTween::Configure;
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    // Changes the stored size only; the target takes it at the next reset or run.
    void SetValue(engine::Vec3 value, bool isStart) {
        (isStart ? _config.startScale : _config.endScale) = value;
    }
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;

private:
    Config _config;
};

} // namespace Gearbox::Tweens
