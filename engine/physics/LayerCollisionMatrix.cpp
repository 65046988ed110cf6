/*
 * Keeps the table symmetric by writing each pair into both rows, so one row is enough to answer
 * for its layer.
 */
#include "engine/physics/LayerCollisionMatrix.h"

namespace engine {

namespace {
bool Valid(int layer) {
    return layer >= 0 && layer < 32;
}
} // namespace

void LayerCollisionMatrix::SetCollides(int a, int b, bool collides) {
    if (!Valid(a) || !Valid(b)) return;
    if (collides) {
        // For layers 3 and 8 this sets bit 8 of row 3, and the next line bit 3 of row 8.
        _rows[a] |= 1u << b;
        _rows[b] |= 1u << a;
    } else {
        _rows[a] &= ~(1u << b);
        _rows[b] &= ~(1u << a);
    }
}

bool LayerCollisionMatrix::Collides(int a, int b) const {
    return Valid(a) && Valid(b) && ((_rows[a] >> b) & 1u);
}

LayerMask LayerCollisionMatrix::MaskOf(int layer) const {
    return Valid(layer) ? LayerMask(_rows[layer]) : LayerMask();
}

void LayerCollisionMatrix::Reset() {
    _rows.fill(0xFFFFFFFFu);
}

} // namespace engine
