#include "Gearbox/Tweens/AlphaTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Gearbox::Tweens {

void AlphaTween::ResetValue(bool straight) {
    engine::ui::Graphic* g = GetShown();
    if (!g) return;
    engine::Color c = g->GetColor();
    c.a = From(straight);
    g->SetColor(c);
}

engine::tween::Tween AlphaTween::Build(bool straight) {
    engine::ui::Graphic* g = GetShown();
    if (!g) return {};
    engine::Color goal = g->GetColor();
    goal.a = To(straight);
    engine::Ref<engine::ui::Graphic> ref(g);
    return engine::tween::To(
               *g, [ref] { return ref ? ref->GetColor() : engine::Color(); },
               [ref](const engine::Color& c) {
                   if (ref) ref->SetColor(c);
               },
               goal, Duration())
        .SetTarget(*g);
}

} // namespace Gearbox::Tweens
