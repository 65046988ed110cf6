#pragma once
// A button that, when clicked, shows some objects, hides others and fires a list of tween components in
// one direction.

#include <vector>

#include "Gearbox/Tweens/AbstractTween.h"
#include "Gearbox/UserInterfaceManager/AbstractButton.h"

namespace Gearbox::Tweens {

class TweensButton : public UserInterfaceManager::AbstractButton {
public:
    bool _straight = false;
    std::vector<engine::Ref<engine::SceneObject>> _enableObjects;
    std::vector<engine::Ref<engine::SceneObject>> _disableObjects;
    std::vector<engine::Ref<AbstractTween>> _tweens;

protected:
    void OnButtonClick() override;
};

} // namespace Gearbox::Tweens
