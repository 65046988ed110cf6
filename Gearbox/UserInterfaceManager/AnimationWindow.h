#pragma once
// A window animation played by the animator on the window's object: a bool parameter opens and closes it,
// and closing reports after a fixed time in real seconds (windows close at the same pace while the game is
// paused).

#include <functional>
#include <string>

#include "Gearbox/UserInterfaceManager/IWindowAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/routine/Routine.h"

namespace Gearbox::UserInterfaceManager {

class AnimationWindow : public engine::Component, public IWindowAnimation {
public:
    struct Config {
        std::string animOpenKey = "IsOpen";
        float closeAnimTime = 0.0f;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    void Open() override;
    void Close(std::function<void()> onClosed) override;

protected:
    void OnCreate() override;
    void OnEnable() override { Open(); }

private:
    engine::Routine CloseWindowWithDelay(std::function<void()> action);

    Config _config;
    engine::Ref<engine::Animator> _anim;
};

} // namespace Gearbox::UserInterfaceManager
