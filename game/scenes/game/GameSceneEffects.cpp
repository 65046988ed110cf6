#include "game/scenes/game/GameSceneEffects.h"

#include "Gearbox/ObjectPool/ObjectPoolInstaller.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"

void GameSceneEffects::Build(engine::Scene& scene) {
    // The scene adds an installer once however many features ask for it.
    scene.AddInstaller(
        engine::AssetDatabase::Get<Gearbox::ObjectPool::ObjectPoolInstaller>("ObjectPoolInstaller"));
}
