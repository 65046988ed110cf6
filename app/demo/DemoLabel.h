#pragma once
// Demo behaviour: a caption at the top of the screen, drawn through the render system's 2D overlay path
// with the default font, and the click count under it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace demo {

class DemoClickBurst;

class DemoLabel : public engine::Component {
public:
    std::string text = "Shatterlane";
    engine::Ref<DemoClickBurst> clicks;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _overlay = 0;
};

} // namespace demo
