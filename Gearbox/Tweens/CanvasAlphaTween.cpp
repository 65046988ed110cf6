#include "Gearbox/Tweens/CanvasAlphaTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Gearbox::Tweens {

void CanvasAlphaTween::ResetValue(bool straight) {
    if (auto* g = GetShown()) g->alpha = From(straight);
}

engine::tween::Tween CanvasAlphaTween::Build(bool straight) {
    engine::ui::CanvasGroup* g = GetShown();
    if (!g) return {};
    engine::Ref<engine::ui::CanvasGroup> ref(g);
    return engine::tween::To(
               *g, [ref] { return ref ? ref->alpha : 0.0f; },
               [ref](const float& a) {
                   if (ref) ref->alpha = a;
               },
               To(straight), Duration())
        .SetTarget(*g);
}

} // namespace Gearbox::Tweens
