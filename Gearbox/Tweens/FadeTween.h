#pragma once
// The skeleton of the fades: two alphas, and the component of the target that shows them (`Shown`, looked
// up on the target when first needed and kept).

#include "Gearbox/Tweens/AlphaTweenConfig.h"
#include "Gearbox/Tweens/RangeTween.h"
#include "engine/core/Ref.h"

namespace Gearbox::Tweens {

template <class Shown>
class FadeTween
    : public RangeTween<AlphaTweenConfig, float, &AlphaTweenConfig::startAlpha, &AlphaTweenConfig::endAlpha> {
protected:
    Shown* GetShown() {
        if (!_shown) _shown = Target().template GetComponent<Shown>();
        return _shown.Get();
    }

private:
    engine::Ref<Shown> _shown;
};

} // namespace Gearbox::Tweens
