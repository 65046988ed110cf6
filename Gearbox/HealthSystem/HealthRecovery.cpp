/*
 * Runs recovery as a chain of two routines: a hit starts the wait, and the wait starts the
 * healing, which ticks until the health reaches the maximum. OnDamaged stops and clears both
 * handles before starting a new wait. The component is looked up in OnCreate, which must come
 * before OnEnable for the subscription to happen.
 */
#include "Gearbox/HealthSystem/HealthRecovery.h"

#include <algorithm>

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "engine/assets/AssetReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Gearbox::HealthSystem {

void HealthRecovery::Config::Read(engine::AssetReader& r) {
    r.Field("delayBeforeRecovery", delayBeforeRecovery);
    r.Field("delayBetweenTicks", delayBetweenTicks);
    r.Field("healPercent", healPercent);
}

void HealthRecovery::Configure(const Config& config) {
    _config = config;
    // Clamped on the stored copy, so a tick never takes health away or exceeds the maximum.
    _config.healPercent = std::clamp(config.healPercent, 0.0f, 100.0f);
}

void HealthRecovery::OnCreate() {
    _healthComponent = GetComponent<HealthComponent>();
    if (!_healthComponent)
        engine::Log::Error("HealthRecovery on '" + GetObject().Name() +
                           "' needs a HealthComponent on its object");
}

void HealthRecovery::OnEnable() {
    if (_healthComponent) _healthComponent->onDamaged.Subscribe(this, &HealthRecovery::OnDamaged);
}

void HealthRecovery::OnDisable() {
    if (_healthComponent) _healthComponent->onDamaged.Unsubscribe(this, &HealthRecovery::OnDamaged);
}

void HealthRecovery::OnDamaged(float) {
    if (_waitRoutine.IsRunning()) StopRoutine(_waitRoutine);
    _waitRoutine.Reset();
    if (_healRoutine.IsRunning()) StopRoutine(_healRoutine);
    _healRoutine.Reset();
    _waitRoutine = StartRoutine(WaitAndRecovery());
}

engine::Routine HealthRecovery::WaitAndRecovery() {
    co_await engine::Wait(_config.delayBeforeRecovery);
    auto heal = StartRoutine(RecoveryRoutine());
    _waitRoutine.Reset();
    _healRoutine = heal;
}

engine::Routine HealthRecovery::RecoveryRoutine() {
    // Lets WaitAndRecovery store the handle first; otherwise a holder already at full health would
    // clear _healRoutine before it was assigned.
    co_await engine::NextFrame();
    if (!_healthComponent) co_return;
    // Computed once per recovery: a maximum of 15 at 1 percent heals 0.15 per tick, even if the
    // maximum changes meanwhile.
    const float heal = _healthComponent->MaxHealth() * _config.healPercent / 100.0f;
    while (_healthComponent) {
        if (_healthComponent->MaxHealth() > _healthComponent->Health()) {
            _healthComponent->ApplyHeal(heal);
            co_await engine::Wait(_config.delayBetweenTicks);
        } else {
            _healRoutine.Reset();
            co_return;
        }
    }
}

} // namespace Gearbox::HealthSystem
