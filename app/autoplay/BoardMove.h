#pragma once
// The autoplay player's choice on the merge board, made from what the board holds: open a gift first,
// then merge the lowest pair of equal balls, then buy while a ball is affordable and a cell is free, and
// start once none of these is left. Pure, so its order is pinned down by a table of boards.

#include <vector>

#include "game/save/ItemData.h"

struct BoardMove {
    enum class Kind { None, OpenGift, Merge, Buy, Start };

    Kind kind = Kind::None;
    /// OpenGift: the gift's cell; Merge: the ball dragged.
    int from = -1;
    /// Merge: the cell of the equal ball it is dropped on.
    int to = -1;

    /// `cells`: the active cells in board order (a null record is an empty cell); `ballLevels`: how many
    /// ball levels the catalogue has (two balls of the last level do not merge); `canAfford`: the coins
    /// cover the price of the ball on sale; `refused`: moves the board did not take this time, passed over
    /// (a gift or pair left alone, no purchase). None: no ball to start with and nothing to do.
    static BoardMove Choose(const std::vector<ItemData>& cells, int ballLevels, bool canAfford,
                            const std::vector<BoardMove>& refused = {});

    bool operator==(const BoardMove&) const = default;
};
