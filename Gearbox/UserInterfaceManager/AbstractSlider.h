#pragma once
// Base of components that act when the slider on their object changes; subscribed while enabled, with no
// call on enabling.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace Gearbox::UserInterfaceManager {

class AbstractSlider : public engine::Component {
public:
    engine::ui::Slider* GetSlider() const { return _slider.Get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnValueChanged(float value) = 0;

    engine::Ref<engine::ui::Slider> _slider;
};

} // namespace Gearbox::UserInterfaceManager
