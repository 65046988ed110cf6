/*
 * Holds the live maximum, current health and dead flag, and tells listeners about a change after
 * the values are stored. Damage and heals go through SetHealth and are ignored while the holder is
 * dead; ResetHealth is the way back that also refills and sends an event. Play changes the live
 * values and leaves _config as it was configured.
 */
#include "Gearbox/HealthSystem/HealthComponent.h"

#include <algorithm>
#include <string>

#include "engine/assets/AssetReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Gearbox::HealthSystem {

namespace {
// A negative maximum cannot bound a health; refusing the call keeps the holder consistent.
bool RefuseNegativeMaximum(const HealthComponent& self, float maximum, const char* operation) {
    if (maximum >= 0.0f) return false;
    engine::Log::Error(std::string("HealthComponent.") + operation + " on '" + self.GetObject().Name() +
                       "': a maximum health of " + std::to_string(maximum) + " is below 0; ignored");
    return true;
}
} // namespace

void HealthComponent::Config::Read(engine::AssetReader& r) {
    r.Field("maxHealth", maxHealth);
    r.Field("currentHealth", currentHealth);
    r.Field("needResetOnCreate", needResetOnCreate);
    r.Field("canBeDamaged", canBeDamaged);
}

void HealthComponent::Configure(const Config& config) {
    _config = config;
    _health = config.maxHealth;
    _currentHealth = config.currentHealth;
    _canBeDamaged = config.canBeDamaged;
}

void HealthComponent::OnCreate() {
    // With this option on, the configured currentHealth is replaced by the maximum.
    if (_config.needResetOnCreate) ResetHealth(-1.0f);
}

void HealthComponent::SetHealth(float value) {
    // The inner max keeps the upper bound from falling below 0, for which std::clamp has no
    // defined result.
    _currentHealth = std::clamp(value, 0.0f, std::max(_health, 0.0f));
}

void HealthComponent::ResetHealth(float h) {
    // -1 is the marker for keeping the maximum, so it must not be refused as a negative value; the
    // stored maximum is checked instead. Both checks come before the dead flag is cleared, so a
    // refused call changes nothing.
    if (h != -1.0f && RefuseNegativeMaximum(*this, h, "ResetHealth")) return;
    if (h == -1.0f && RefuseNegativeMaximum(*this, _health, "ResetHealth")) return;
    _isDead = false;
    if (h == -1.0f)
        h = _health;
    else
        _health = h;
    SetHealth(h);
    onHealthChanged.Invoke(_currentHealth);
}

void HealthComponent::SetLiveWithoutEvent(bool isAlive) {
    _isDead = !isAlive;
}

void HealthComponent::SetMaxHealth(float health, bool resetToMax) {
    if (RefuseNegativeMaximum(*this, health, "SetMaxHealth")) return;
    // With an old maximum of 0 nothing was left to keep a fraction of: refill.
    float fraction = 1.0f;
    // Holding 30 of 40, a new maximum of 100 without a refill gives 0.75 and thus 75.
    if (!resetToMax && _health > 0.0f) fraction = std::min(1.0f, _currentHealth / _health);
    _health = health;
    SetHealth(fraction * health);
    onHealthChanged.Invoke(_currentHealth);
}

void HealthComponent::SetCanBeDamaged(bool can) {
    _canBeDamaged = can;
}

void HealthComponent::ApplyDamage(float damage) {
    if (_isDead || !_canBeDamaged) return;
    SetHealth(_currentHealth - damage);
    onDamaged.Invoke(damage);
    onHealthChanged.Invoke(-damage);
    // Read after the events, so a listener that heals during them can still prevent the death.
    if (_currentHealth <= 0.0f) Died();
}

void HealthComponent::ApplyHeal(float heal) {
    if (_isDead) return;
    SetHealth(_currentHealth + heal);
    onHealed.Invoke(heal);
    onHealthChanged.Invoke(heal);
}

void HealthComponent::Died() {
    // Set before the event, so damage dealt by a listener is ignored and cannot cause a second
    // death.
    _isDead = true;
    onDied.Invoke();
}

} // namespace Gearbox::HealthSystem
