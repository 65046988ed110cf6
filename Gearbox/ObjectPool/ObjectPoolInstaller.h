#pragma once
// The scene installer (a configuration asset) that binds the scene's IObjectPool as a single ObjectPool.

#include "engine/assets/ConfigAsset.h"
#include "engine/di/Installer.h"

namespace Gearbox::ObjectPool {

class ObjectPoolInstaller : public engine::ConfigAsset, public engine::Installer {
public:
    void Read(engine::AssetReader&) override {}
    void InstallBindings(engine::Context& context) override;
};

} // namespace Gearbox::ObjectPool
