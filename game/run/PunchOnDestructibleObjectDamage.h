#pragma once
// Shakes its object (a punch of its rotation) on a hit that does not break its breakable object; a hit
// while the shake still plays adds nothing.

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/run/AbstractDestructibleObjectDamageHandler.h"

class PunchOnDestructibleObjectDamage : public AbstractDestructibleObjectDamageHandler {
public:
    struct Config {
        /// Degrees about the object's own axes.
        engine::Vec3 punch{0, 0, 0};
        float duration = 0.3f;
        int vibrato = 10;
        float elasticity = 1;
        engine::tween::Ease type = engine::tween::Ease::Linear;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    bool IsShaking() const { return _tween && _tween.IsPlaying(); }

protected:
    void OnDamaged() override;

private:
    Config _config;
    engine::tween::Tween _tween;
};
