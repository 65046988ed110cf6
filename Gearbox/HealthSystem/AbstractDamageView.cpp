/*
 * Connects a derived view to the events of the configured HealthComponent for as long as the view
 * is enabled, so a subclass only overrides the handlers it needs. The pool is looked up once at
 * injection, and its absence is reported only when a view asks for it through Pool().
 */
#include "Gearbox/HealthSystem/AbstractDamageView.h"

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "Gearbox/ObjectPool/IObjectPool.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"

namespace Gearbox::HealthSystem {

void AbstractDamageView::Inject(engine::Context& context) {
    // The pool may stay null here without an error, since a view that plays tweens, for example,
    // never needs one.
    _pool = context.TryResolve<ObjectPool::IObjectPool>();
}

void AbstractDamageView::OnEnable() {
    HealthComponent* h = _config.healthComponent.Get();
    if (!h) {
        engine::Log::Error("'" + GetObject().Name() + "' shows health changes but has no HealthComponent");
        return;
    }
    h->onDamaged.Subscribe(this, &AbstractDamageView::OnDamaged);
    h->onHealed.Subscribe(this, &AbstractDamageView::OnHealed);
    h->onHealthChanged.Subscribe(this, &AbstractDamageView::OnHealthChange);
    h->onDied.Subscribe(this, &AbstractDamageView::OnDied);
}

void AbstractDamageView::OnDisable() {
    HealthComponent* h = _config.healthComponent.Get();
    if (!h) return;
    // Each pair must mirror one in OnEnable; a handler added there needs its counterpart here.
    h->onDamaged.Unsubscribe(this, &AbstractDamageView::OnDamaged);
    h->onHealed.Unsubscribe(this, &AbstractDamageView::OnHealed);
    h->onHealthChanged.Unsubscribe(this, &AbstractDamageView::OnHealthChange);
    h->onDied.Unsubscribe(this, &AbstractDamageView::OnDied);
}

ObjectPool::IObjectPool* AbstractDamageView::Pool() const {
    if (!_pool) engine::Log::Error("'" + GetObject().Name() + "' found no object pool in its scene");
    return _pool;
}

} // namespace Gearbox::HealthSystem
