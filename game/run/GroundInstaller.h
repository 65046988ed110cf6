#pragma once
// Binds the Ground on its own object as the scene's Ground (the track's floor), for the effects and
// handlers that need the ground's plane.

#include "engine/di/Installer.h"

class GroundInstaller : public engine::SceneInstaller {
public:
    void InstallBindings(engine::Context& context) override;
};
