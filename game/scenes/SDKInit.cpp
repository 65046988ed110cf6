#include "game/scenes/SDKInit.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/services/PlatformServices.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameScenes.h"

void SDKInit::Start() {
    auto& publisher = engine::PlatformServices::Publisher();
    publisher.OnReady().Subscribe(this, &SDKInit::OnSdkReady);
    _listening = true;
    publisher.Initialize();
}

void SDKInit::OnDestroy() {
    if (_listening) engine::PlatformServices::Publisher().OnReady().Unsubscribe(this, &SDKInit::OnSdkReady);
    _listening = false;
}

void SDKInit::OnSdkReady() {
    // One answer is enough: the scene is about to be replaced.
    engine::PlatformServices::Publisher().OnReady().Unsubscribe(this, &SDKInit::OnSdkReady);
    _listening = false;
    // Normally the first access to the profile: it is read (or created) here.
    const bool returning = GameSaver::Save().LevelProgress.Index != 0;
    if (_config.levelsContainer &&
        (returning ? _config.levelsContainer->LoadMenu() : _config.levelsContainer->LoadGame()))
        return;
    // The level flow cannot say where to go (its error is in the log); the build's own scene opens rather
    // than leaving the player on the splash.
    const char* fallback = returning ? GameScenes::Menu : GameScenes::Game;
    engine::Log::Error(std::string("SDKInit: ") +
                       (_config.levelsContainer ? "the LevelsContainer names no scene that opens"
                                                : "no LevelsContainer is set") +
                       "; opening " + fallback + " instead");
    engine::SceneManager::LoadScene(fallback);
}
