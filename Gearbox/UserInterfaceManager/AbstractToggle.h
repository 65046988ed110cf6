#pragma once
// Base of components that act when the toggle on their object changes; subscribed while enabled, with no
// call on enabling.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace Gearbox::UserInterfaceManager {

class AbstractToggle : public engine::Component {
public:
    engine::ui::Toggle* GetToggle() const { return _toggle.Get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnValueChanged(bool value) = 0;

    engine::Ref<engine::ui::Toggle> _toggle;
};

} // namespace Gearbox::UserInterfaceManager
