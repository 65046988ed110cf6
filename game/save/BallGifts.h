#pragma once
// Gifts won on the run that still wait for a free board cell.

struct BallGifts {
    int Count = 0;

    /// One more pending gift; writes the profile.
    void Add();
    /// One fewer pending gift; writes the profile. Does not stop at zero: callers only remove gifts they
    /// counted, and a negative count reads as none.
    void Remove();

    template <class S, class F>
    static void Fields(S& s, F&& field) {
        field("Count", s.Count);
    }
};
