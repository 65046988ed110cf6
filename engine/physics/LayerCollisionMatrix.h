#pragma once
// Which pairs of layers (0-31) collide: a symmetric table, every pair colliding until told otherwise.

#include <array>
#include <cstdint>

#include "engine/physics/LayerMask.h"

namespace engine {

class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { Reset(); }

    /// Layers outside 0-31 are ignored (and never collide).
    void SetCollides(int a, int b, bool collides);
    bool Collides(int a, int b) const;
    /// The layers that `layer` collides with.
    LayerMask MaskOf(int layer) const;
    void Reset();

    bool operator==(const LayerCollisionMatrix&) const = default;

private:
    std::array<std::uint32_t, 32> _rows{};
};

} // namespace engine
