/*
 * Builds one object with the audio source, the sound manager and the installer, keeps it between
 * scenes, and only then binds it into the project context. That binding also serves as the mark
 * that the work is done.
 */
#include "game/scenes/GameProject.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "game/scenes/SaveNoticeOverlay.h"
#include "game/scenes/templates/GameSprites.h"
#include "game/services/sounds/ProjectInstaller.h"
#include "game/services/sounds/SoundPlaces.h"
#include "game/services/sounds/SoundsContainer.h"
#include "game/services/sounds/SoundsManager.h"

void GameProject::Install() {
    engine::Context& project = engine::Runtime::Current().ProjectContext();
    // Leaving here keeps a second call from building another manager and another notice.
    if (project.HasLocal<SoundsManager>()) return;
    SoundPlaces::RegisterAssetNames();

    const engine::Prefab projectObject(kObjectName, [](engine::SceneObject& root) {
        auto& source = root.AddComponent<engine::AudioSource>();
        auto& sounds = root.AddComponent<SoundsManager>();
        // The manager is given the source created just above, so the source has to be added first.
        sounds.Configure({.container = SoundsContainer::kAssetName, .source = source});
        root.AddComponent<ProjectInstaller>().Configure({.soundsManager = sounds});
    });
    engine::SceneObject& root = engine::Instantiator::Instantiate(projectObject);
    engine::SceneManager::KeepBetweenScenes(root);
    // The pointer needs no test, since the builder above adds a ProjectInstaller to the object.
    root.GetComponent<ProjectInstaller>()->InstallBindings(project);
    // Loaded now, so a broken table is reported at start-up rather than at the first sound.
    engine::AssetDatabase::Get<SoundsContainer>(SoundsContainer::kAssetName);
    GameSprites::Ensure();
    SaveNoticeOverlay::Build();
}
