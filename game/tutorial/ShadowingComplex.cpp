/*
 * Keeps one list of cut-out images and copies it into the overlay's holes, so what is drawn and
 * what lets touches through stay in step. Both ways of changing the list, clearing and adding, end
 * in RebuildHoles, and the touch test then asks the overlay alone. No separate flag records
 * whether the layer is shown: the object's own active state is the answer. The list holds
 * references that may outlive their images, so its readers here test an entry before using it.
 */
#include "game/tutorial/ShadowingComplex.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/PositionConstraint.h"
#include "engine/ui/RectTransform.h"

bool ShadowingComplex::IsShadowing() const {
    return GetObject().ActiveSelf();
}

void ShadowingComplex::SetShadowing(bool state) {
    // A call that changes nothing returns before the clear, so Cutout on a layer already shown
    // adds its holes to the existing ones.
    if (state == IsShadowing()) return;
    if (state) ClearShadowing();
    GetObject().SetActive(state);
}

void ShadowingComplex::ClearShadowing() {
    while (!_activeCutouts.empty()) {
        // The image may already be gone, destroyed with its parent for example; its entry is still
        // removed, or the loop would never end.
        if (engine::ui::Image* cutout = _activeCutouts.back().Get())
            engine::SceneObject::Destroy(&cutout->GetObject());
        _activeCutouts.pop_back();
    }
    RebuildHoles();
}

void ShadowingComplex::Cutout(const std::vector<engine::ui::Graphic*>& targets) {
    SetShadowing(true);
    AddCutout(targets);
}

void ShadowingComplex::AddCutout(const std::vector<engine::ui::Graphic*>& targets) {
    for (engine::ui::Graphic* target : targets)
        if (target) AddCutout(*target);
}

engine::ui::Image* ShadowingComplex::AddCutout(engine::ui::Graphic& target) {
    engine::ui::RectTransform* targetRect = target.GetRectTransform();
    if (!targetRect) return nullptr;
    // A graphic that is no image passes an empty name, which makes the next overload use the
    // look's sprite.
    const auto* targetImage = dynamic_cast<const engine::ui::Image*>(&target);
    return AddCutout(*targetRect, targetImage ? targetImage->sprite : std::string());
}

engine::ui::Image* ShadowingComplex::AddCutout(engine::ui::RectTransform& target, const std::string& sprite) {
    engine::ui::RectTransform* targetRect = &target;
    if (!_config.rootCutouts) return nullptr;
    const CutoutLook& look = _config.templateCutout;
    auto& rect = engine::ui::RectTransform::Create("Cutout", &_config.rootCutouts->GetTransform());
    auto& image = rect.GetObject().AddComponent<engine::ui::Image>();
    image.sprite = sprite.empty() ? look.sprite : sprite;
    image.SetColor(look.color);
    // A cut-out marks a hole; it must never take the touch meant for what lies below it.
    image.SetRaycastTarget(false);

    // The target's screen rectangle, brought into the cut-outs' own units.
    const engine::Rect area = targetRect->WorldRect();
    // Dividing by the root's scale cancels it: a target 300 wide under a root scaled 1.5 needs a
    // size of 200.
    const engine::Vec3 rootScale = _config.rootCutouts->GetTransform().LossyScale();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({area.width / rootScale.x, area.height / rootScale.y});
    const engine::Vec2 centre = area.Center();
    rect.GetTransform().SetPosition({centre.x, centre.y, 0});
    _activeCutouts.emplace_back(image);

    // Bound to the target, so the hole moves with a moving button or marker.
    auto& constraint = rect.GetObject().AddComponent<engine::ui::PositionConstraint>();
    const engine::Vec3 targetPosition = targetRect->GetTransform().Position();
    constraint.sources = {{.sourceTransform = targetRect->GetTransform(), .weight = 1.0f}};
    // The offset keeps the hole centred when the target's position is not its centre: position x
    // 100 and centre x 180 give an offset of 80.
    constraint.translationOffset = engine::Vec3(centre.x, centre.y, 0) - targetPosition;
    constraint.constraintActive = true;
    RebuildHoles();
    return &image;
}

bool ShadowingComplex::IsRaycastLocationValid(engine::Vec2 screenPoint) const {
    // The overlay asks its holes, which are exactly the cut-outs (with the look's padding and rounding).
    return !_config.overlay || _config.overlay->IsRaycastLocationValid(screenPoint);
}

// Starts from nothing each time, so holes of destroyed cut-outs drop out and a changed padding or
// rounding reaches the older holes too.
void ShadowingComplex::RebuildHoles() {
    if (!_config.overlay) return;
    const CutoutLook& look = _config.templateCutout;
    auto& holes = _config.overlay->holes;
    holes.clear();
    for (const auto& cutout : _activeCutouts)
        if (engine::ui::RectTransform* rect = cutout ? cutout->GetRectTransform() : nullptr)
            holes.push_back(engine::ui::CutoutHole::Around(*rect, engine::ui::CutoutHole::Shape::Rectangle,
                                                           look.padding, look.cornerRadius));
}
