/*
 * Maps the hit, heal and death handlers to one pooled particle each, placed in world space by
 * Spawn; the amounts are ignored.
 */
#include "Gearbox/HealthSystem/ChangeHealthVFXView.h"

#include "Gearbox/ObjectPool/IObjectPool.h"
#include "engine/core/Transform.h"

namespace Gearbox::HealthSystem {

void ChangeHealthVFXView::OnDamaged(float) {
    Spawn(_config.damageParticle);
}

void ChangeHealthVFXView::OnHealed(float) {
    Spawn(_config.healParticle);
}

void ChangeHealthVFXView::OnDied() {
    Spawn(_config.deathParticle);
}

void ChangeHealthVFXView::Spawn(const ObjectPool::PoolableObjectData* particle) {
    // Tested before Pool(), so an event without a particle logs no error in a scene without a
    // pool.
    if (!particle) return;
    ObjectPool::IObjectPool* pool = Pool();
    if (!pool) return;
    const engine::Transform& at = _config.spawnPoint ? *_config.spawnPoint : GetTransform();
    pool->GetObject(*particle, at.Position(), true);
}

} // namespace Gearbox::HealthSystem
