/*
 * Listens to the breakable object's onDestructed only while this component is enabled, and answers
 * it by taking a splash from the pool at the object's position. Both lookups in Inject may come
 * back empty, so each result is checked where it is used.
 */
#include "game/run/DestructionLiquidSplash.h"

#include "Gearbox/ObjectPool/IObjectPool.h"
#include "LiquidSplashEffect/LiquidRandomizer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "game/run/DestructibleObject.h"

void DestructionLiquidSplash::Inject(engine::Context& context) {
    _object = context.TryResolve<DestructibleObject>();
    _pool = context.TryResolve<Gearbox::ObjectPool::IObjectPool>();
}

void DestructionLiquidSplash::OnEnable() {
    if (!_object) {
        engine::Log::Error("DestructionLiquidSplash on '" + GetObject().Name() +
                           "' has no DestructibleObject");
        return;
    }
    _object->onDestructed.Subscribe(this, &DestructionLiquidSplash::OnDestructed);
}

void DestructionLiquidSplash::OnDisable() {
    // The reference may be empty here, because OnEnable subscribes nothing when the object was not
    // found.
    if (_object) _object->onDestructed.Unsubscribe(this, &DestructionLiquidSplash::OnDestructed);
}

void DestructionLiquidSplash::OnDestructed() {
    // Having no splash configured is accepted silently, while a missing pool is logged.
    if (!_config.splash) return;
    if (!_pool) {
        engine::Log::Error("DestructionLiquidSplash on '" + GetObject().Name() + "' found no object pool");
        return;
    }
    engine::SceneObject* splash = _pool->GetObject(*_config.splash, _object->GetTransform().Position(), true);
    // The splash is already placed by now, so without a configured liquid it simply keeps its own
    // look.
    if (!splash || !_config.liquid) return;
    if (auto* randomizer = splash->GetComponentInChildren<LiquidSplashEffect::LiquidRandomizer>())
        randomizer->Pour(*_config.liquid);
}
