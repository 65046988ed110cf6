#pragma once
// The configuration-asset installer of the world-anchored interface: binds one WorldUIContainer, made
// with the context it installs into, as a single.

#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/di/Installer.h"

namespace Gearbox::WorldUI {

class WorldUIInstaller : public engine::ConfigAsset, public engine::Installer {
public:
    void Read(engine::AssetReader&) override {}
    void InstallBindings(engine::Context& context) override;
};

} // namespace Gearbox::WorldUI
