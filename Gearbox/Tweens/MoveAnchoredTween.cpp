#include "Gearbox/Tweens/MoveAnchoredTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Gearbox::Tweens {

void MoveAnchoredTween::ResetValue(bool straight) {
    if (auto* rt = Target().GetComponent<engine::ui::RectTransform>())
        rt->SetAnchoredPosition(From(straight));
}

engine::tween::Tween MoveAnchoredTween::Build(bool straight) {
    auto* rt = Target().GetComponent<engine::ui::RectTransform>();
    if (!rt) return {};
    engine::Ref<engine::ui::RectTransform> ref(rt);
    return engine::tween::To(
               *rt, [ref] { return ref ? ref->AnchoredPosition() : engine::Vec2(0, 0); },
               [ref](const engine::Vec2& p) {
                   if (ref) ref->SetAnchoredPosition(p);
               },
               To(straight), Duration())
        .SetTarget(Target());
}

} // namespace Gearbox::Tweens
