#pragma once
// Base of components that write the label on their object (the level label, health texts).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Gearbox::UserInterfaceManager {

class AbstractText : public engine::Component {
public:
    engine::ui::Text* GetText() const { return _text.Get(); }

protected:
    void OnCreate() override;

    engine::Ref<engine::ui::Text> _text;
};

} // namespace Gearbox::UserInterfaceManager
