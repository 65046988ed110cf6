#pragma once
// The pictures of the game's switches, painted into the interface atlas the first time a scene asks for
// them: the on and off backgrounds and the sound and haptics icons with their struck-through off looks; and
// the icons of the notice about saving (an exclamation mark and a tick, cut out of a disc).

#include <string>

class HudSprites {
public:
    static constexpr const char* kToggleOn = "ToggleOn";
    static constexpr const char* kToggleOff = "ToggleOff";
    static constexpr const char* kSoundOn = "SoundOn";
    static constexpr const char* kSoundOff = "SoundOff";
    static constexpr const char* kHapticOn = "HapticOn";
    static constexpr const char* kHapticOff = "HapticOff";
    static constexpr const char* kSaveFailed = "SaveFailed";
    static constexpr const char* kSaveRecovered = "SaveRecovered";

    /// Paints whichever of them the atlas does not hold yet.
    static void Ensure();
};
