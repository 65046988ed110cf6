/*
 * Adds two positions and their space to the base settings; the base class decides when they are
 * applied.
 */
#pragma once
// Moves the target between two positions, local or world.

#include "Gearbox/Tweens/AbstractTween.h"
#include "engine/core/Math.h"

namespace Gearbox::Tweens {

class MoveTween : public AbstractTween {
public:
    struct Config {
        // Under an unrotated, unscaled parent at (10, 0, 0), an end of (2, 0, 0) is world (12, 0,
        // 0) when this is set and world (2, 0, 0) when it is not.
        bool useLocalSpace = true;
        engine::Vec3 startPosition{0, 0, 0};
        engine::Vec3 endPosition{0, 0, 0};
    };
    using AbstractTween::Configure;
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    engine::Vec3 StartPosition() const { return _config.startPosition; }
    engine::Vec3 EndPosition() const { return _config.endPosition; }
    void SetValue(engine::Vec3 value, bool isStart) {
        (isStart ? _config.startPosition : _config.endPosition) = value;
    }
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;

private:
    Config _config;
};

} // namespace Gearbox::Tweens
