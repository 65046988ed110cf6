#pragma once
// The holder's current health as a whole number on the label of its object (truncated: 14.9 shows 14),
// kept up to date from its first frame on.

#include "Gearbox/UserInterfaceManager/AbstractText.h"
#include "engine/core/Ref.h"

namespace Gearbox::HealthSystem {

class HealthComponent;

class HealthTextView : public UserInterfaceManager::AbstractText {
public:
    struct Config {
        engine::Ref<HealthSystem::HealthComponent> healthComponent{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnHealthChanged(float value);

    Config _config;
};

} // namespace Gearbox::HealthSystem
