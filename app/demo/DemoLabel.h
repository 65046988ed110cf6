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
    struct Config {
        std::string text = "Shatterlane";
        /// Whose taps the second line counts; none shows no count.
        engine::Ref<DemoClickBurst> clicks{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Config _config;
    int _overlay = 0;
};

} // namespace demo
