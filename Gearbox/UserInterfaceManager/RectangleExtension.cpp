/*
 * Converts a rectangle's current place within its parent into anchor fractions, then clears the
 * offsets.
 */
#include "Gearbox/UserInterfaceManager/RectangleExtension.h"

#include <cfenv>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Gearbox::UserInterfaceManager {
namespace {

// Four decimals, halves to even, like the platform's decimal rounding.
float Round4(float v) {
    // For example, 0.03125 scales to 312.5, which rounds to the even 312 and gives 0.0312.
    const double scaled = static_cast<double>(v) * 10000.0;
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(scaled);
    // The rounding mode belongs to the whole thread, so the caller's mode is put back.
    std::fesetround(mode);
    return static_cast<float>(r / 10000.0);
}

} // namespace

void RectangleExtension::SetAnchorsToCorners(engine::ui::RectTransform& r) {
    engine::ui::RectTransform* parent = r.ParentRect();
    if (!parent) return;
    const engine::Rect p = parent->GetRect();
    if (p.width == 0 || p.height == 0) return;
    const engine::Rect own = r.GetRect();
    r.Sync();
    const engine::Vec3 local = r.GetTransform().LocalPosition();
    // With p.x -100, p.width 200, own.x -25, local.x -25 and own.width 50, min.x is 0.25 and max.x
    // is 0.5.
    const engine::Vec2 min{Round4((own.x + local.x - p.x) / p.width),
                           Round4((own.y + local.y - p.y) / p.height)};
    const engine::Vec2 max = min + engine::Vec2(Round4(own.width / p.width), Round4(own.height / p.height));
    r.SetAnchors(min, max);
    r.SetOffsetMin({0, 0});
    r.SetOffsetMax({0, 0});
}

} // namespace Gearbox::UserInterfaceManager
