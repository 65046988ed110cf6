#pragma once
// A demonstration of the pool: while enabled, every `_spawnDelay` seconds it takes one instance of each
// kind in `_datas` at the world position of the transform with the same index in `_positions`.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Transform;
}

namespace Gearbox::ObjectPool {

class IObjectPool;
class PoolableObjectData;

class ExampleObjectsSpawner : public engine::Component {
public:
    struct Config {
        float spawnDelay = 0.2f;
        std::vector<const PoolableObjectData*> datas{};
        /// One spawn point per kind, by index.
        std::vector<engine::Ref<engine::Transform>> positions{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void Start() override;

private:
    engine::Routine SpawnLoop();

    Config _config;
    IObjectPool* _pool = nullptr;
};

} // namespace Gearbox::ObjectPool
