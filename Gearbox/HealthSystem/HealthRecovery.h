#pragma once
// Heals the HealthComponent on the same object back to full in small ticks once it has not been hit for a
// while. Every hit restarts the quiet delay and cancels healing in progress; the waits are in game time.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class AssetReader;
}

namespace Gearbox::HealthSystem {

class HealthComponent;

class HealthRecovery : public engine::Component {
public:
    struct Config {
        /// Seconds without a hit before healing starts.
        float delayBeforeRecovery = 5.0f;
        float delayBetweenTicks = 0.1f;
        /// Of the maximum health per tick, 0..100 (clamped).
        float healPercent = 1.0f;

        /// From a scene or config asset, strictly, under the field names above.
        void Read(engine::AssetReader& reader);
    };
    void Configure(const Config& config);
    const Config& GetConfig() const { return _config; }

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

    Config _config;
    engine::Ref<HealthComponent> _healthComponent;
    engine::RoutineHandle _waitRoutine;
    engine::RoutineHandle _healRoutine;
};

} // namespace Gearbox::HealthSystem
