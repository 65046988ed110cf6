#pragma once
// Whether a physics query reports trigger colliders (Collide) or passes through them (Ignore).

namespace engine {

enum class QueryTriggerInteraction { Collide, Ignore };

} // namespace engine
