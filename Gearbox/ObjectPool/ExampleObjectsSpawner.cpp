#include "Gearbox/ObjectPool/ExampleObjectsSpawner.h"

#include "Gearbox/ObjectPool/IObjectPool.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"

namespace Gearbox::ObjectPool {

void ExampleObjectsSpawner::Configure(float spawnDelay, std::vector<const PoolableObjectData*> datas,
                                      std::vector<engine::Ref<engine::Transform>> positions) {
    _spawnDelay = spawnDelay;
    _datas = std::move(datas);
    _positions = std::move(positions);
}

void ExampleObjectsSpawner::Inject(engine::Context& context) {
    _pool = &context.Resolve<IObjectPool>();
}

void ExampleObjectsSpawner::Start() {
    if (_positions.size() < _datas.size())
        engine::Log::Error("ExampleObjectsSpawner on '" + GetObject().Name() +
                           "': fewer positions than kinds; kinds without a position are skipped");
    StartRoutine(SpawnLoop());
}

engine::Routine ExampleObjectsSpawner::SpawnLoop() {
    while (Enabled()) {
        for (std::size_t i = 0; i < _datas.size(); ++i) {
            if (!_datas[i] || i >= _positions.size() || !_positions[i]) continue;
            _pool->GetObject(*_datas[i], _positions[i]->Position(), true, true);
        }
        co_await engine::Wait(_spawnDelay);
    }
}

} // namespace Gearbox::ObjectPool
