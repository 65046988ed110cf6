/*
 * Turns the safe area from screen units into anchor fractions of its rectangle's parent.
 */
#include "Gearbox/UserInterfaceManager/SafeArea.h"

#include "engine/platform/Screen.h"

namespace Gearbox::UserInterfaceManager {

void SafeArea::OnCreate() {
    _rect = GetComponent<engine::ui::RectTransform>();
    if (!_rect) return;
    const engine::Rect safe = engine::Screen::SafeArea();
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    // Guards the divisions below.
    if (w <= 0 || h <= 0) return;
    // On a 2000-high screen, a safe area with y 100 and height 1800 gives vertical anchors 0.05
    // and 0.95.
    _rect->SetAnchors({safe.x / w, safe.y / h}, {(safe.x + safe.width) / w, (safe.y + safe.height) / h});
}

} // namespace Gearbox::UserInterfaceManager
