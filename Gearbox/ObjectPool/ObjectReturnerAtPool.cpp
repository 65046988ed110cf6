/*
 * Starts a timed wait at each enable and hands the object to the injected pool when it ends.
 */
#include "Gearbox/ObjectPool/ObjectReturnerAtPool.h"

#include "Gearbox/ObjectPool/IObjectPool.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"

namespace Gearbox::ObjectPool {

void ObjectReturnerAtPool::Inject(engine::Context& context) {
    _pool = &context.Resolve<IObjectPool>();
}

void ObjectReturnerAtPool::OnEnable() {
    StartRoutine(RemoveObjectWithDelay());
}

engine::Routine ObjectReturnerAtPool::RemoveObjectWithDelay() {
    co_await engine::Wait(_config.lifeTime);
    // GetObject here is the component's own object; without a pool the object stays as it is.
    if (_pool) _pool->ReturnObject(GetObject());
}

} // namespace Gearbox::ObjectPool
