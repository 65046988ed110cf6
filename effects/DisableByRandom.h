#pragma once
// Keeps its object shown on half of its appearances, by a coin toss each time it is enabled.

#include "engine/core/Component.h"

class DisableByRandom : public engine::Component {
protected:
    void OnEnable() override;
};
