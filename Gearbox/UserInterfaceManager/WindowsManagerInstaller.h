#pragma once
// The configuration-asset installer of the window manager: binds one WindowsManager, set up with the
// container and the optional canvas template, as the scene's IWindowsManager.

#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/di/Installer.h"

namespace Gearbox::UserInterfaceManager {

class WindowsManagerInstaller : public engine::ConfigAsset, public engine::Installer {
public:
    void Read(engine::AssetReader& reader) override { reader.Field("_canvas", _canvas); }
    void InstallBindings(engine::Context& context) override;

private:
    engine::PrefabRef _canvas;
};

} // namespace Gearbox::UserInterfaceManager
