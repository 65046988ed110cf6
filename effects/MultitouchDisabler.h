#pragma once
// Switches multi-touch off for the whole application on its first frame: from then on only the first
// finger down is reported until it lifts, so a second finger can never start a second drag or tap.

#include "engine/core/Component.h"

class MultitouchDisabler : public engine::Component {
protected:
    void Start() override;
};
