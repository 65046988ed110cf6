/*
 * Holds the two anchored positions between which the base class's Execute moves the rectangle.
 */
#pragma once
// Moves the target's interface rectangle between two anchored positions.

#include "Gearbox/Tweens/AbstractTween.h"
#include "engine/core/Math.h"

namespace Gearbox::Tweens {

class MoveAnchoredTween : public AbstractTween {
public:
    struct Config {
        engine::Vec2 startPosition{0, 0};
        engine::Vec2 endPosition{0, 0};
    };
    using AbstractTween::Configure;
    // Takes the positions alone; the using line keeps the base overload visible, which this one
    // would otherwise hide.
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    // The isStart flag names the end to replace, not the direction of play.
    void SetValue(engine::Vec2 value, bool isStart) {
        (isStart ? _config.startPosition : _config.endPosition) = value;
    }
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;

private:
    Config _config;
};

} // namespace Gearbox::Tweens
