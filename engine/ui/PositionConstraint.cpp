/*
 * Averages the usable sources by weight, adds the offset, blends from the rest position and writes
 * the chosen axes in world space.
 */
#include "engine/ui/PositionConstraint.h"

#include "engine/core/Transform.h"

namespace engine::ui {

void PositionConstraint::Apply() {
    if (!constraintActive) return;
    Vec3 sum{0, 0, 0};
    float total = 0;
    for (const Source& s : sources) {
        if (!s.sourceTransform || s.weight <= 0) continue;
        sum += s.sourceTransform->Position() * s.weight;
        total += s.weight;
    }
    // Without a usable source the object stays put, and the division below is never by zero.
    if (total <= 0) return;
    const Vec3 target = sum / total + translationOffset;
    const Vec3 blended = translationAtRest + (target - translationAtRest) * weight;
    Transform& t = GetTransform();
    Vec3 p = t.Position();
    if (affectX) p.x = blended.x;
    if (affectY) p.y = blended.y;
    if (affectZ) p.z = blended.z;
    t.SetPosition(p);
}

} // namespace engine::ui
