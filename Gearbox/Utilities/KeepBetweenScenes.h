#pragma once
// Keeps its object (the whole hierarchy it roots) alive across scene loads, from its creation on.

#include "engine/core/Component.h"

namespace Gearbox::Utilities {

class KeepBetweenScenes : public engine::Component {
protected:
    void OnCreate() override;
};

} // namespace Gearbox::Utilities
