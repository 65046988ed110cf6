#include "Gearbox/UserInterfaceManager/SafeArea.h"

#include "engine/platform/Screen.h"

namespace Gearbox::UserInterfaceManager {

void SafeArea::OnCreate() {
    rect = GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    const engine::Rect safe = engine::Screen::SafeArea();
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    if (w <= 0 || h <= 0) return;
    rect->SetAnchors({safe.x / w, safe.y / h}, {(safe.x + safe.width) / w, (safe.y + safe.height) / h});
}

} // namespace Gearbox::UserInterfaceManager
