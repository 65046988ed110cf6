#include "Gearbox/Tweens/TweensButton.h"

#include "engine/core/SceneObject.h"

namespace Gearbox::Tweens {

void TweensButton::OnButtonClick() {
    for (auto& o : _enableObjects)
        if (o) o->SetActive(true);
    for (auto& o : _disableObjects)
        if (o) o->SetActive(false);
    for (auto& t : _tweens)
        if (t) t->Execute(_straight);
}

} // namespace Gearbox::Tweens
