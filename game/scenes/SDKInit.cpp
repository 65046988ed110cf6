#include "game/scenes/SDKInit.h"

#include "engine/core/Log.h"
#include "engine/platform/services/PlatformServices.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/save/GameSaver.h"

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
    if (!_config.levelsContainer) {
        engine::Log::Error("SDKInit: no LevelsContainer is set; the boot scene stays");
        return;
    }
    // Normally the first access to the profile: it is read (or created) here.
    if (GameSaver::Save().LevelProgress.Index != 0)
        _config.levelsContainer->LoadMenu();
    else
        _config.levelsContainer->LoadGame();
}
