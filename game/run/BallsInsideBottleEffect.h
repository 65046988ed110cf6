#pragma once
// Bursts the small balls out of a breaking bottle: the faster the breaking hit, the faster they fly (the
// hit's speed mapped from its range onto the start-speed range between the slow and the fast ends), and
// they bounce on the ground's plane.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/run/AbstractDestructionHandler.h"

class Ground;

class BallsInsideBottleEffect : public AbstractDestructionHandler {
public:
    struct Config {
        engine::Ref<engine::ParticleSystem> vfx{};
        /// Hit speeds mapped to the slow and the fast end.
        engine::Vec2 minMaxSourceVelocity{4, 7};
        /// Start-speed range at the slow end and at the fast end.
        engine::Vec2 minStartSpeed{5, 10};
        engine::Vec2 maxStartSpeed{10, 20};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The start-speed range for a breaking hit of `velocity`.
    engine::Vec2 StartSpeedRange(float velocity) const;

protected:
    void Inject(engine::Context& context) override;
    void OnDestructed() override;

private:
    Config _config;
    engine::Ref<Ground> _ground;
};
