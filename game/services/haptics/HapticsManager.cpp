/*
 * Keeps the haptics switch in the saved profile and reads it afresh before each pattern.
 */
#include "game/services/haptics/HapticsManager.h"

#include "engine/services/PlatformServices.h"
#include "game/save/GameSaver.h"

bool HapticsManager::HapticsOn() {
    return GameSaver::Save().Settings.HapticsOn;
}

void HapticsManager::SetHapticsOn(bool on) {
    GameSaver::Save().Settings.HapticsOn = on;
    GameSaver::SaveChanged();
    // Comes after the write, so a listener calling HapticsOn gets the new value.
    onHapticsChanged.Invoke();
}

void HapticsManager::DoHaptic(engine::HapticPattern type) {
    if (!HapticsOn()) return;
    engine::PlatformServices::Haptics().Play(type);
}
