#pragma once
// Base of components that act when the button on their object is clicked: the handler is subscribed
// while the component is enabled, so a disabled component never hears a click and re-enabling never
// subscribes twice.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Gearbox::UserInterfaceManager {

class AbstractButton : public engine::Component {
public:
    engine::ui::Button* GetButton() const { return _btn.Get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnButtonClick() = 0;

    engine::Ref<engine::ui::Button> _btn;
};

} // namespace Gearbox::UserInterfaceManager
