/*
 * Runs one sphere test per physics step and reports only when the answer differs from the last.
 */
#include "game/run/BallGroundChecker.h"

#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/physics/Physics.h"
#include "engine/rx/Observable.h"
#include "game/run/BallBouncer.h"

void BallGroundChecker::Inject(engine::Context& context) {
    _bouncer = context.TryResolve<BallBouncer>();
}

void BallGroundChecker::OnCreate() {
    _disposable.Add(engine::rx::EveryFixedUpdate(*this, [this] { Check(); }));
}

void BallGroundChecker::OnDisable() {
    _disposable.Dispose();
}

void BallGroundChecker::Check() {
    const float radius = _bouncer ? _bouncer->ModelRadius() : 0.0f;
    const engine::Vec3 centre = GetTransform().Position() + engine::Vec3(0, _config.groundOffsetCheck, 0);
    // With radius 1 and offset -0.1, a ball centred at height 1 tests down to -0.1 and so overlaps
    // ground at 0.
    const bool onGround =
        engine::Physics::CheckSphere(centre, radius, _config.ground, engine::QueryTriggerInteraction::Ignore);
    // Listeners run before the stored state changes, so Ground() still gives them the old answer.
    if (onGround != _prevOnGround) onGroundChanged.Invoke(onGround);
    _prevOnGround = onGround;
}
