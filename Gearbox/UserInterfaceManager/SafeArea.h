#pragma once
// Fits its rectangle to the device's safe area (the screen minus notches and rounded corners), as
// fractions of the screen, once when created; a later change of orientation is not followed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Gearbox::UserInterfaceManager {

class SafeArea : public engine::Component {
protected:
    void OnCreate() override;

private:
    engine::Ref<engine::ui::RectTransform> _rect;
};

} // namespace Gearbox::UserInterfaceManager
