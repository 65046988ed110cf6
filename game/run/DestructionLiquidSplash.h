#pragma once
// Spills the bottle's liquid where it stood when it breaks: a splash from the object pool, coloured and
// animated anew each time by its LiquidRandomizer.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Gearbox::ObjectPool {
class IObjectPool;
class PoolableObjectData;
} // namespace Gearbox::ObjectPool
class DestructibleObject;

class DestructionLiquidSplash : public engine::Component {
public:
    struct Config {
        /// The pooled splash.
        const Gearbox::ObjectPool::PoolableObjectData* splash = nullptr;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDestructed();

    Config _config;
    engine::Ref<DestructibleObject> _object;
    Gearbox::ObjectPool::IObjectPool* _pool = nullptr;
};
