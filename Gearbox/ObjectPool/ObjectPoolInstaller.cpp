/*
 * Makes one ObjectPool for the context and binds it under IObjectPool, the interface that
 * ObjectReturnerAtPool resolves.
 */
#include "Gearbox/ObjectPool/ObjectPoolInstaller.h"

#include <memory>

#include "Gearbox/ObjectPool/ObjectPool.h"
#include "engine/di/Context.h"

namespace Gearbox::ObjectPool {

void ObjectPoolInstaller::InstallBindings(engine::Context& context) {
    context.Bind<IObjectPool>(std::shared_ptr<IObjectPool>(std::make_shared<ObjectPool>()));
}

} // namespace Gearbox::ObjectPool
