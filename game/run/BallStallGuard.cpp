/*
 * Keeps three checks per physics step and ends the ball through its health, so it breaks along
 * BallEntity's usual path.
 */
#include "game/run/BallStallGuard.h"

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/run/BallEntity.h"
#include "game/run/BallsDestroyer.h"

void BallStallGuard::OnCreate() {
    _ball = GetComponent<BallEntity>();
    _bestZ = GetTransform().Position().z;
}

void BallStallGuard::FixedUpdate() {
    if (!_ball || _ball->IsDead()) return;
    const float dt = engine::Time::fixedDeltaTime;
    _lived += dt;
    const engine::Vec3 position = GetTransform().Position();
    // Slow headway adds up: from a best of 10, reaching 10.4 changes nothing, but 10.5 becomes the
    // new best and restarts the stall clock.
    if (position.z >= _bestZ + _config.minProgress) {
        _bestZ = position.z;
        _sinceProgress = 0;
    } else {
        _sinceProgress += dt;
    }
    if (_sinceProgress >= _config.stallTime || position.y < _config.minHeight ||
        _lived >= _config.maxLifetime)
        End();
}

void BallStallGuard::End() {
    if (auto* health = _ball->HealthComponent()) health->ApplyDamage(BallsDestroyer::kKillDamage);
}
