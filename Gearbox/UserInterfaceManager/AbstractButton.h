#pragma once
// Base of components that act when the button on their object is clicked: the handler is subscribed
// while the component is enabled, so a disabled component never hears a click and re-enabling never
// subscribes twice. The live ones are listed (Live), so whoever looks for a button on the screen reads a
// short list instead of searching the scenes.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Gearbox::UserInterfaceManager {

class AbstractButton : public engine::Component {
public:
    engine::ui::Button* GetButton() const { return _btn.Get(); }
    /// The button components live now, in the order they became live.
    static std::vector<AbstractButton*> Live();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnButtonClick() = 0;

    engine::Ref<engine::ui::Button> _btn;

private:
    static inline std::vector<engine::Ref<AbstractButton>> s_live;
};

} // namespace Gearbox::UserInterfaceManager
