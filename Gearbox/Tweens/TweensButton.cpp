/*
 * Applies a click in a fixed order, skipping empty references: shows, then hides, so an object in
 * both lists ends hidden, then starts the tweens.
 */
#include "Gearbox/Tweens/TweensButton.h"

#include "engine/core/SceneObject.h"

namespace Gearbox::Tweens {

void TweensButton::OnButtonClick() {
    for (auto& o : _config.enableObjects)
        if (o) o->SetActive(true);
    for (auto& o : _config.disableObjects)
        if (o) o->SetActive(false);
    for (auto& t : _config.tweens)
        if (t) t->Execute(_config.straight);
}

} // namespace Gearbox::Tweens
