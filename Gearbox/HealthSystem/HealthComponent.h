#pragma once
// The health holder of anything that can be hurt (balls, bottles): a maximum and a current health,
// damage, healing, one death per life, and the events the views, the game logic and HealthRecovery follow.
// Event arguments are the amounts asked for; onHealthChanged carries the signed change after a hit or a
// heal, and the new current health after ResetHealth or SetMaxHealth.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class AssetReader;
}

namespace Gearbox::HealthSystem {

class HealthComponent : public engine::Component {
public:
    engine::Event<float> onHealed;
    engine::Event<float> onDamaged;
    engine::Event<float> onHealthChanged;
    engine::Event<> onDied;

    /// The starting values; Configure also makes them the live ones, which play then changes.
    struct Config {
        float maxHealth = 15.0f;
        float currentHealth = 15.0f;
        /// Refill to the maximum when the object is created.
        bool needResetOnCreate = true;
        bool canBeDamaged = true;

        /// From a scene or config asset, strictly, under the field names above.
        void Read(engine::AssetReader& reader);
    };
    void Configure(const Config& config);
    const Config& GetConfig() const { return _config; }

    float MaxHealth() const { return _health; }
    float Health() const { return _currentHealth; }
    bool IsDead() const { return _isDead; }
    bool CanBeDamaged() const { return _canBeDamaged; }

    /// Revives and refills; -1 keeps the maximum, any other value becomes the maximum and the health.
    virtual void ResetHealth(float h = -1.0f);
    /// Sets the dead flag to the opposite of `isAlive`, silently.
    virtual void SetLiveWithoutEvent(bool isAlive);
    /// A new maximum, refilled to it or keeping the fraction of health that was left.
    virtual void SetMaxHealth(float health, bool resetToMax = true);
    virtual void SetCanBeDamaged(bool can);
    virtual void ApplyDamage(float damage);
    virtual void ApplyHeal(float heal);

protected:
    void OnCreate() override;
    virtual void Died();
    /// The only writer of the current health: clamps to 0..MaxHealth.
    void SetHealth(float value);

private:
    Config _config;
    bool _canBeDamaged = _config.canBeDamaged;
    float _health = _config.maxHealth;
    float _currentHealth = _config.currentHealth;
    bool _isDead = false;
};

} // namespace Gearbox::HealthSystem
