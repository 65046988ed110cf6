#pragma once
// Shows a floating text of a pooled kind at a world point: takes an instance from the pool and spawns the
// TextEffect found on it or its children. Logged and skipped when the kind, the pool or the effect is
// missing, so a missing text never stops a reward.

#include <string>

#include "engine/core/Math.h"

namespace Gearbox::ObjectPool {
class IObjectPool;
class PoolableObjectData;
} // namespace Gearbox::ObjectPool

namespace Gearbox::UserInterfaceManager {
class TextEffect;
}

namespace FloatingText {

/// The text shown, or null when it could not be.
Gearbox::UserInterfaceManager::TextEffect* Spawn(Gearbox::ObjectPool::IObjectPool* pool,
                                                 const Gearbox::ObjectPool::PoolableObjectData* kind,
                                                 const std::string& text, const engine::Vec3& position);

} // namespace FloatingText
