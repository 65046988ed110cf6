/*
 * Ties the switch to the sound setting of the SoundsManager found in the context. The manager is
 * resolved in Inject, before OnCreate subscribes to its change event; each such event redraws the
 * switch from the current value.
 */
#include "game/hud/SoundToggle.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "game/save/GameSaver.h"
#include "game/services/sounds/SoundsManager.h"

void SoundToggle::Inject(engine::Context& context) {
    _manager = context.TryResolve<SoundsManager>();
}

void SoundToggle::OnCreate() {
    SettingToggle::OnCreate();
    if (_manager)
        _manager->onSoundsChanged.Subscribe(this, &SoundToggle::OnSoundsChanged);
    else
        engine::Log::Error("SoundToggle on '" + GetObject().Name() +
                           "' found no SoundsManager in its context");
}

void SoundToggle::OnDestroy() {
    if (_manager) _manager->onSoundsChanged.Unsubscribe(this, &SoundToggle::OnSoundsChanged);
}

bool SoundToggle::Value() const {
    // Without a manager the saved switch is still the truth the player sees.
    return _manager ? _manager->SoundsOn() : GameSaver::Save().Settings.SoundsOn;
}

// Without a manager nothing is written, and the switch only mirrors the saved value.
void SoundToggle::SetValue(bool value) {
    if (_manager) _manager->SetSoundsOn(value);
}

// The event carries no value, so the setting is read afresh.
void SoundToggle::OnSoundsChanged() {
    ShowSetting(Value());
}
