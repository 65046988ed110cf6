#pragma once
// A button that, when clicked, shows some objects, hides others and fires a list of tween components in
// one direction.

#include <vector>

#include "Gearbox/Tweens/AbstractTween.h"
#include "Gearbox/UserInterfaceManager/AbstractButton.h"

namespace Gearbox::Tweens {

class TweensButton : public UserInterfaceManager::AbstractButton {
public:
    struct Config {
        bool straight = false;
        std::vector<engine::Ref<engine::SceneObject>> enableObjects{};
        std::vector<engine::Ref<engine::SceneObject>> disableObjects{};
        std::vector<engine::Ref<AbstractTween>> tweens{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void OnButtonClick() override;

private:
    Config _config;
};

} // namespace Gearbox::Tweens
