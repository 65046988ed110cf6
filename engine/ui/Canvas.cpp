/*
 * Fits a root canvas to the screen and registers canvases with the interface system. Refresh takes
 * its factor from ScaleFactor, divides out the parent's scale, then places, sizes and syncs the
 * rectangle; on a nested canvas it returns at once. OnEnable takes a sequence number before
 * registering and refreshes last, and OnDisable unregisters.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

float Canvas::ScaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    const Vec2 screen{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    if (screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float logW = std::log2(screen.x / referenceResolution.x);
    const float logH = std::log2(screen.y / referenceResolution.y);
    // Blending the logarithms gives a weighted geometric mean of the two ratios. A 1080x2400
    // screen on a 1080x1920 reference has ratios 1 and 1.25, so a match of 0.5 yields about 1.118.
    return std::exp2(logW + (logH - logW) * math::Clamp01(matchWidthOrHeight));
}

bool Canvas::IsRootCanvas() const {
    for (SceneObject* o = GetObject().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // Climbs on after a hit, so the outermost canvas wins.
    for (SceneObject* o = GetObject().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

RectTransform* Canvas::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

void Canvas::Refresh() {
    if (!IsRootCanvas()) return;
    RectTransform* rt = GetRectTransform();
    const float s = ScaleFactor();
    Transform& t = GetTransform();
    Vec3 parentScale{1, 1, 1};
    if (Transform* p = t.Parent()) parentScale = p->LossyScale();
    const Vec3 local{s / parentScale.x, s / parentScale.y, s / parentScale.z};
    if (t.LocalScale() != local) t.SetLocalScale(local);
    const Vec3 pos = t.Position();
    if (pos.x != 0 || pos.y != 0) t.SetPosition({0, 0, pos.z});
    if (rt) {
        if (rt->AnchorMin() != Vec2(0, 0) || rt->AnchorMax() != Vec2(0, 0)) rt->SetAnchors({0, 0}, {0, 0});
        // With a zero pivot, the position set above is the rectangle's lower-left corner.
        if (rt->Pivot() != Vec2(0, 0)) rt->SetPivot({0, 0});
        // In layout units: 1080 pixels at scale 1.118 become about 966 units.
        const Vec2 size = Vec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height)) / s;
        if (rt->SizeDelta() != size) rt->SetSizeDelta(size);
        rt->Sync();
    }
}

void Canvas::OnEnable() {
    static unsigned long next = 1;
    _sequence = next++;
    Runtime::Current().GetOrAddSubsystem<UISystem>().Register(*this);
    // Touches reach the interface as soon as there is one.
    Runtime::Current().GetOrAddSubsystem<EventSystem>();
    Refresh();
}

void Canvas::OnDisable() {
    if (auto* ui = Runtime::Current().FindSubsystem<UISystem>()) ui->Unregister(*this);
}

} // namespace engine::ui
