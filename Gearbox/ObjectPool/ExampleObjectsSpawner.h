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
    void Configure(float spawnDelay, std::vector<const PoolableObjectData*> datas,
                   std::vector<engine::Ref<engine::Transform>> positions);

protected:
    void Inject(engine::Context& context) override;
    void Start() override;

private:
    engine::Routine SpawnLoop();

    float _spawnDelay = 0.2f;
    std::vector<const PoolableObjectData*> _datas;
    std::vector<engine::Ref<engine::Transform>> _positions;
    IObjectPool* _pool = nullptr;
};

} // namespace Gearbox::ObjectPool
