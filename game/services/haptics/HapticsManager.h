#pragma once
// Haptic feedback under the player's saved haptics switch: plays the patterns of the platform's haptics
// library (engine::PlatformServices::Haptics()) at once, without falling back to a plain vibration where a
// device has no patterns. A static service: the switch lives in the profile, so there is nothing to own.

#include "engine/core/Event.h"
#include "engine/services/IHaptics.h"

class HapticsManager {
public:
    /// The saved switch (SaveGame.Settings.HapticsOn).
    static bool HapticsOn();
    /// Stores the switch, writes the profile and raises onHapticsChanged, even when the value is the same.
    static void SetHapticsOn(bool on);

    /// Plays `type` when haptics are on; nothing otherwise.
    static void DoHaptic(engine::HapticPattern type);

    /// Raised after every write of the switch.
    static inline engine::Event<> onHapticsChanged;
};
