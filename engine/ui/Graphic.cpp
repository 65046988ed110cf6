/*
 * Supplies what the concrete graphics share: the lookup of their rectangle and canvas, the alpha
 * and grayscale gathered from the objects above, and the base command their Populate can start
 * from. Enabling or disabling a graphic marks the interface dirty.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

RectTransform* Graphic::GetRectTransform() const {
    // Looked up on first use and kept; while none is found, each call searches again.
    if (!_rect) _rect = GetComponent<RectTransform>();
    return _rect.Get();
}

void Graphic::OnEnable() {
    UISystem::MarkDirty();
}

void Graphic::OnDisable() {
    UISystem::MarkDirty();
}

Canvas* Graphic::GetCanvas() const {
    return GetObject().GetComponentInParent<Canvas>();
}

float Graphic::InheritedAlpha() const {
    float a = 1.0f;
    for (const SceneObject* o = &GetObject(); o; o = o->Parent())
        for (auto* g : o->GetComponents<CanvasGroup>())
            if (g->Enabled()) a *= g->alpha;
    return a;
}

float Graphic::GrayscaleAmount() const {
    float amount = 0.0f;
    for (const SceneObject* o = &GetObject(); o; o = o->Parent())
        for (auto* g : o->GetComponents<Grayscale>())
            if (g->Enabled()) amount = std::max(amount, g->Amount());
    return amount;
}

UIDrawCommand Graphic::BaseCommand(const DrawState& state) const {
    UIDrawCommand c;
    c.rect = state.worldRect;
    // The group alpha is already part of this colour; groupAlpha below carries it separately as
    // well.
    c.color = {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a * state.alpha};
    c.grayscale = state.grayscale;
    c.groupAlpha = state.alpha;
    c.scale = state.scale;
    return c;
}

} // namespace engine::ui
