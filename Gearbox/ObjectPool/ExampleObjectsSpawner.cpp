/*
 * Start launches one routine that takes a round of objects from the pool, waits spawnDelay and
 * repeats while the component is enabled. Kinds and positions are paired by index, and a shortage
 * of positions is reported once.
 */
#include "Gearbox/ObjectPool/ExampleObjectsSpawner.h"

#include "Gearbox/ObjectPool/IObjectPool.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"

namespace Gearbox::ObjectPool {

void ExampleObjectsSpawner::Inject(engine::Context& context) {
    _pool = &context.Resolve<IObjectPool>();
}

void ExampleObjectsSpawner::Start() {
    if (_config.positions.size() < _config.datas.size())
        engine::Log::Error("ExampleObjectsSpawner on '" + GetObject().Name() +
                           "': fewer positions than kinds; kinds without a position are skipped");
    StartRoutine(SpawnLoop());
}

engine::Routine ExampleObjectsSpawner::SpawnLoop() {
    while (Enabled()) {
        for (std::size_t i = 0; i < _config.datas.size(); ++i) {
            // With three kinds and two positions, index 2 is skipped in each round; an empty kind
            // or position skips only its own pair.
            if (!_config.datas[i] || i >= _config.positions.size() || !_config.positions[i]) continue;
            _pool->GetObject(*_config.datas[i], _config.positions[i]->Position(), true, true);
        }
        co_await engine::Wait(_config.spawnDelay);
    }
}

} // namespace Gearbox::ObjectPool
