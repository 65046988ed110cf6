#pragma once
// The project's installer: binds the process-wide SoundsManager (on the object it sits on, kept between
// scenes) as the single SoundsManager of the project context, which every scene context falls back to.
// GameProject runs it once at start-up, before the boot scene loads.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/Installer.h"

class SoundsManager;

class ProjectInstaller : public engine::Component, public engine::Installer {
public:
    struct Config {
        engine::Ref<SoundsManager> soundsManager;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    void InstallBindings(engine::Context& context) override;

private:
    Config _config;
};
