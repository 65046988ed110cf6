/*
 * Pushes the element right of its neighbour when needed, recomputing from the resting x each
 * LateUpdate, so the shift neither accumulates nor outlasts its cause.
 */
#include "Gearbox/UserInterfaceManager/KeepRightOf.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Gearbox::UserInterfaceManager {

void KeepRightOf::OnEnable() {
    // Has to be read before Place, which measures every shift from it.
    if (auto* rect = GetComponent<engine::ui::RectTransform>()) _restX = rect->AnchoredPosition().x;
    Place();
}

void KeepRightOf::Place() {
    auto* rect = GetComponent<engine::ui::RectTransform>();
    engine::ui::RectTransform* neighbour = _config.neighbour.Get();
    if (!rect || !neighbour) return;
    engine::ui::Canvas* canvas = GetObject().GetComponentInParent<engine::ui::Canvas>();
    const float pixelsPerUnit = canvas ? canvas->RootCanvas()->ScaleFactor() : 1.0f;
    if (pixelsPerUnit <= 0) return;
    const engine::Vec2 at = rect->AnchoredPosition();
    // Where the laid-out place would put the centre, in screen pixels (the pivot is the centre).
    const float centre = rect->WorldRect().Center().x - (at.x - _restX) * pixelsPerUnit;
    const float halfWidth = rect->Size().x * 0.5f * _config.maxScale * pixelsPerUnit;
    const float needed = neighbour->WorldRect().Max().x + _config.gap * pixelsPerUnit + halfWidth;
    // With 2 pixels per unit, _restX 100, centre 300 and needed 360, x becomes 100 + 60 / 2 = 130.
    // Next frame the centre calculation takes those 60 pixels off again, so x stays 130.
    const float x = _restX + std::max(0.0f, needed - centre) / pixelsPerUnit;
    if (x != at.x) rect->SetAnchoredPosition({x, at.y});
}

} // namespace Gearbox::UserInterfaceManager
