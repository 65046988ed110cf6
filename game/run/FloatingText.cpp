/*
 * Takes a pooled instance, finds its text effect and hands it the words and the position. Each
 * failure is logged with the text that was lost and returns null, so callers that keep the result
 * must check it.
 */
#include "game/run/FloatingText.h"

#include "Gearbox/ObjectPool/IObjectPool.h"
#include "Gearbox/ObjectPool/PoolableObjectData.h"
#include "Gearbox/UserInterfaceManager/TextEffect.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace FloatingText {

Gearbox::UserInterfaceManager::TextEffect* Spawn(Gearbox::ObjectPool::IObjectPool* pool,
                                                 const Gearbox::ObjectPool::PoolableObjectData* kind,
                                                 const std::string& text, const engine::Vec3& position) {
    if (!pool || !kind) {
        engine::Log::Error("FloatingText: no object pool or no text kind for \"" + text + "\"");
        return nullptr;
    }
    // No position is given to the pool; the effect receives it below.
    engine::SceneObject* instance = pool->GetObject(*kind, true);
    auto* effect = instance
                       ? instance->GetComponentInChildren<Gearbox::UserInterfaceManager::TextEffect>(true)
                       : nullptr;
    // Covers both a pool that gave no instance and an instance without the effect.
    if (!effect) {
        engine::Log::Error("FloatingText: the pooled text for \"" + text + "\" has no TextEffect");
        return nullptr;
    }
    effect->Spawn(text, position);
    return effect;
}

} // namespace FloatingText
