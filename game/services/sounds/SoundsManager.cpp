#include "game/services/sounds/SoundsManager.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/save/GameSaver.h"
#include "game/services/sounds/SoundsContainer.h"

bool SoundsManager::SoundsOn() const {
    return GameSaver::Save().Settings.SoundsOn;
}

void SoundsManager::SetSoundsOn(bool on) {
    GameSaver::Save().Settings.SoundsOn = on;
    GameSaver::SaveChanged();
    onSoundsChanged.Invoke();
}

const SoundsContainer& SoundsManager::Container() const {
    // A table that fails to load is reported once by the database, which keeps a silent one in its place.
    return engine::AssetDatabase::Get<SoundsContainer>(_config.container);
}

void SoundsManager::PlayOneShot(SoundPlace place) {
    if (!SoundsOn()) return;
    const SoundInfo& info = Container().GetSound(place);
    if (!info.Clip) return; // a silent entry: its table failed to load, which was reported then
    engine::AudioSource* source = _config.source.Get();
    if (!source) {
        if (!_reportedNoSource)
            engine::Log::Error("SoundsManager on '" + GetObject().Name() +
                               "' has no audio source to play on");
        _reportedNoSource = true;
        return;
    }
    source->SetPitch(info.Pitch);
    source->PlayOneShot(info.Clip, info.Volume);
}
