#pragma once
// Spills the bottle's liquid where it stood when it breaks: a splash from the object pool, animated anew
// each time by its LiquidRandomizer and poured in the bottle's own liquid when it has one (else the
// randomizer's colour).

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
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
        std::optional<engine::Color> liquid{};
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
