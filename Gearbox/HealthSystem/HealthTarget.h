#pragma once
// The anchor through which a world-anchored health view finds the health holder it shows. No behaviour of
// its own beyond the world target's.

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "Gearbox/WorldUI/BaseWorldUITarget.h"
#include "engine/core/Ref.h"

namespace Gearbox::HealthSystem {

class HealthTarget : public WorldUI::BaseWorldUITarget {
public:
    HealthSystem::HealthComponent* HealthComponent() const { return _config.healthComponent.Get(); }
    struct Config {
        engine::Ref<HealthSystem::HealthComponent> healthComponent{};
    };
    using BaseWorldUITarget::Configure;
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

private:
    Config _config;
};

} // namespace Gearbox::HealthSystem
