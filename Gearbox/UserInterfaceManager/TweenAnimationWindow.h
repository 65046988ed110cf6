#pragma once
// A window animation made of tween components: the open tweens run when the window is enabled, the close
// tweens when it closes, and the window finishes closing once every close tween has completed.

#include <functional>
#include <vector>

#include "Gearbox/Tweens/AbstractTween.h"
#include "Gearbox/UserInterfaceManager/IWindowAnimation.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Gearbox::UserInterfaceManager {

class TweenAnimationWindow : public engine::Component, public IWindowAnimation {
public:
    struct Config {
        bool openStraight = true;
        bool closeStraight = false;
        std::vector<engine::Ref<Tweens::AbstractTween>> openTweens{};
        std::vector<engine::Ref<Tweens::AbstractTween>> closeTweens{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    void Open() override;
    void Close(std::function<void()> onClosed) override;

protected:
    void OnEnable() override { Open(); }

private:
    bool AllClosed() const;
    engine::Routine CloseWindowWithDelay(std::function<void()> action);

    Config _config;
};

} // namespace Gearbox::UserInterfaceManager
