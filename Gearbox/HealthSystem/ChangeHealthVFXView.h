#pragma once
// A particle burst from the object pool at a spawn point on the holder's hits, heals and death; each is
// optional. The burst templates return themselves to the pool (ObjectReturnerAtPool).

#include "Gearbox/HealthSystem/AbstractDamageView.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
namespace Gearbox::ObjectPool {
class PoolableObjectData;
}

namespace Gearbox::HealthSystem {

class ChangeHealthVFXView : public AbstractDamageView {
public:
    struct Config {
        const ObjectPool::PoolableObjectData* healParticle = nullptr;
        const ObjectPool::PoolableObjectData* damageParticle = nullptr;
        const ObjectPool::PoolableObjectData* deathParticle = nullptr;
        /// Where the bursts appear; none: this view's own object.
        engine::Ref<engine::Transform> spawnPoint{};
    };
    using AbstractDamageView::Configure;
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void OnDamaged(float value) override;
    void OnHealed(float value) override;
    void OnDied() override;

private:
    void Spawn(const ObjectPool::PoolableObjectData* particle);

    Config _config;
};

} // namespace Gearbox::HealthSystem
