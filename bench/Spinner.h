#pragma once
// The component the update dispatch benchmark walks: its Update adds to a counter. The bodies live in their
// own source, so neither the engine's walk nor the benchmark's plain loop can see them and inline the call
// away: both pay one real virtual call per component, as with any game component.

#include "engine/core/Component.h"

namespace bench {

class Spinner : public engine::Component {
public:
    long counter = 0;
    // Public here so the plain loop can call the very hook the engine calls, through the same vtable slot.
    void Update() override;
};

} // namespace bench
