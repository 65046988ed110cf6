#pragma once
// Caps the application's frame rate (engine::Time::targetFrameRate) on its first frame. There is no
// authoring editor in this engine, so enableInEditor is kept only for the designers' familiar switch and
// every build applies the cap.

#include "engine/core/Component.h"

class FPSLocker : public engine::Component {
public:
    struct Config {
        int targetFPS = 60;
        bool enableInEditor = false;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Start() override;

private:
    Config _config;
};
