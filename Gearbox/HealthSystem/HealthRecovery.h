#pragma once
// Heals the HealthComponent on the same object back to full in small ticks once it has not been hit for a
// while. Every hit restarts the quiet delay and cancels healing in progress; the waits are in game time.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Gearbox::HealthSystem {

class HealthComponent;

class HealthRecovery : public engine::Component {
public:
    // Configuration, set by the template's builder.
    void Configure(float delayBeforeRecovery, float delayBetweenTicks, float healPercent);

    bool IsWaiting() const { return _waitRoutine.IsRunning(); }
    bool IsHealing() const { return _healRoutine.IsRunning(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDamaged(float amount);
    engine::Routine WaitAndRecovery();
    engine::Routine RecoveryRoutine();

    float _delayBeforeRecovery = 5.0f;
    float _delayBetweenTicks = 0.1f;
    float _healPercent = 1.0f;
    engine::Ref<HealthComponent> _healthComponent;
    engine::RoutineHandle _waitRoutine;
    engine::RoutineHandle _healRoutine;
};

} // namespace Gearbox::HealthSystem
