#pragma once
// The anchor through which a world-anchored health view finds the health holder it shows. No behaviour of
// its own beyond the world target's.

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "Gearbox/WorldUI/BaseWorldUITarget.h"
#include "engine/core/Ref.h"

namespace Gearbox::HealthSystem {

class HealthTarget : public WorldUI::BaseWorldUITarget {
public:
    HealthSystem::HealthComponent* HealthComponent() const { return _healthComponent.Get(); }
    /// Set by the scene's builder.
    void SetHealthComponent(HealthSystem::HealthComponent* component) { _healthComponent = component; }

private:
    engine::Ref<HealthSystem::HealthComponent> _healthComponent;
};

} // namespace Gearbox::HealthSystem
