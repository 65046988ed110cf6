#pragma once
// The player's switches for sound effects and haptic feedback.

struct Settings {
    bool SoundsOn = true;
    bool HapticsOn = true;

    /// The saved fields in file order (the save file's keys).
    template <class S, class F>
    static void Fields(S& s, F&& field) {
        field("SoundsOn", s.SoundsOn);
        field("HapticsOn", s.HapticsOn);
    }
};
