#pragma once
// Base of the views that react to what happens to a health holder (change texts, tweens, bursts): while
// enabled it follows the holder's damage, heal, change and death events; each does nothing here.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Gearbox::ObjectPool {
class IObjectPool;
}

namespace Gearbox::HealthSystem {

class HealthComponent;

class AbstractDamageView : public engine::Component {
public:
    struct Config {
        engine::Ref<HealthSystem::HealthComponent> healthComponent{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnDamaged(float) {}
    virtual void OnHealed(float) {}
    virtual void OnHealthChange(float) {}
    virtual void OnDied() {}

    /// The scene's pool, or nullptr (with an error line naming this view) when the scene has none.
    ObjectPool::IObjectPool* Pool() const;

private:
    Config _config;
    ObjectPool::IObjectPool* _pool = nullptr;
};

} // namespace Gearbox::HealthSystem
