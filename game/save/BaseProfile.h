#pragma once
// The per-profile record the save store is instantiated with. The game keeps everything in SaveGame and
// never creates a profile, so it has no fields.

struct BaseProfile {
    template <class S, class F>
    static void Fields(S&, F&&) {}
};
