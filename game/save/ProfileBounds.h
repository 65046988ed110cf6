#pragma once
// What a profile read from its file may hold. The file is outside input (a hand edit, a copy from another
// device, a damaged write), and a count no player can reach would overflow further on or run progress
// backwards: levels finished from 0 to LevelProgress::MaxIndex, bonus levels finished from 0 to the levels
// finished, coins from 0 up. A value out of bounds becomes the nearest one allowed, with one error line that
// names the field as the file spells it; the rest of the profile loads as it is.

struct SaveGame;

class ProfileBounds {
public:
    static void Apply(SaveGame& save);
};
