/*
 * When the bottle breaks, OnDestructed turns the speed of the hit into a start-speed range, hands
 * it to the particle system and plays it. The ground plane and the speed are set before Play so
 * that the burst starts with them.
 */
#include "game/run/BallsInsideBottleEffect.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "game/run/Ground.h"

void BallsInsideBottleEffect::Inject(engine::Context& context) {
    AbstractDestructionHandler::Inject(context);
    _ground = context.TryResolve<Ground>();
}

engine::Vec2 BallsInsideBottleEffect::StartSpeedRange(float velocity) const {
    const auto [a, b] = std::pair{_config.minMaxSourceVelocity.x, _config.minMaxSourceVelocity.y};
    // Equal ends would divide by zero, so they count as the slow end. With the defaults a hit of
    // 5.5 gives t = 0.5 and a range of 7.5 to 15.
    const float t = a == b ? 0.0f : std::clamp((velocity - a) / (b - a), 0.0f, 1.0f);
    return _config.minStartSpeed + (_config.maxStartSpeed - _config.minStartSpeed) * t;
}

void BallsInsideBottleEffect::OnDestructed() {
    engine::ParticleSystem* vfx = _config.vfx.Get();
    if (!vfx || !Object()) return;
    if (_ground) {
        vfx->collision = true;
        vfx->collisionPlane = _ground->GetTransform();
    }
    const engine::Vec2 range = StartSpeedRange(Object()->DestructedVelocity());
    const auto [low, high] = std::minmax(range.x, range.y);
    vfx->startSpeed = engine::ParticleSystem::Range(engine::Random::Range(low, high));
    vfx->Play();
}
