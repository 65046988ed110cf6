/*
 * Recomputes anchors, size and scale from the current screen on enabling and in every LateUpdate,
 * writing only values that differ. The anchors are fractions of the screen, so the parent
 * rectangle has to span the whole screen.
 */
#include "Gearbox/UserInterfaceManager/FitInSafeArea.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace Gearbox::UserInterfaceManager {

float FitInSafeArea::FitScale(engine::Vec2 safe, engine::Vec2 content, float margin) {
    float scale = 1.0f;
    // The margin counts on both sides. Content 1000x920 with margin 40 needs 1080x1000; a safe
    // area of 1000x500 gives min(1, 0.93, 0.5) = 0.5.
    const engine::Vec2 needed = content + engine::Vec2(2 * margin);
    if (needed.x > 0 && safe.x > 0) scale = std::min(scale, safe.x / needed.x);
    if (needed.y > 0 && safe.y > 0) scale = std::min(scale, safe.y / needed.y);
    return scale;
}

void FitInSafeArea::Fit() {
    auto* rect = GetComponent<engine::ui::RectTransform>();
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    if (!rect || w <= 0 || h <= 0) return;
    const engine::Rect safe = engine::Screen::SafeArea();
    const engine::Vec2 min{safe.x / w, safe.y / h};
    const engine::Vec2 max{(safe.x + safe.width) / w, (safe.y + safe.height) / h};
    if (rect->AnchorMin() != min || rect->AnchorMax() != max) {
        rect->SetAnchors(min, max);
        rect->SetAnchoredPosition({0, 0});
    }
    engine::ui::Canvas* canvas = GetObject().GetComponentInParent<engine::ui::Canvas>();
    // The safe area is in screen pixels but the content size in canvas units, hence the division
    // by the root canvas's factor.
    const float pixelsPerUnit = canvas ? canvas->RootCanvas()->ScaleFactor() : 1.0f;
    const engine::Vec2 safeUnits = engine::Vec2(safe.width, safe.height) / pixelsPerUnit;
    const float s = FitScale(safeUnits, _config.contentSize, _config.margin);
    // At s = 0.5 a 1000x500 area grows by 1000x500 to 2000x1000, which scaled by 0.5 covers
    // 1000x500 again.
    const engine::Vec2 grown = _config.cover ? safeUnits * (1.0f / s - 1.0f) : engine::Vec2(0, 0);
    if (rect->SizeDelta() != grown) rect->SetSizeDelta(grown);
    const engine::Vec3 scale{s, s, 1};
    if (GetTransform().LocalScale() != scale) GetTransform().SetLocalScale(scale);
}

} // namespace Gearbox::UserInterfaceManager
