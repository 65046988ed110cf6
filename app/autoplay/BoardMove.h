#pragma once
// The autoplay player's choice on the merge board, made from what the board holds: open a gift first,
// then merge the lowest pair of equal balls, then buy while a ball is affordable and a cell is free, and
// start once none of these is left. A board locked full (no pair, no free cell) while coins buy a ball
// sells its lowest ball first, so the coins become a purchase instead of piling up. A pair far apart is first
// brought together with a plain move, as a person tidies the board. The casual player merges the first pair
// it sees instead of the lowest. Pure, so its order is pinned down by a table of boards.

#include <vector>

#include "game/save/ItemData.h"

struct BoardMove {
    enum class Kind { None, OpenGift, Merge, Buy, Start, Move, Sell };

    Kind kind = Kind::None;
    /// OpenGift: the gift's cell; Merge, Move, Sell: the ball dragged.
    int from = -1;
    /// Merge: the cell of the equal ball it is dropped on; Move: the empty cell it is dropped on.
    int to = -1;

    /// `cells`: the active cells in board order (a null record is an empty cell); `ballLevels`: how many
    /// ball levels the catalogue has (two balls of the last level do not merge); `canAfford`: the coins
    /// cover the price of the ball on sale; `refused`: moves the board did not take this time, passed over
    /// (a gift or pair left alone, no purchase). None: no ball to start with and nothing to do.
    static BoardMove Choose(const std::vector<ItemData>& cells, int ballLevels, bool canAfford,
                            const std::vector<BoardMove>& refused = {});
    /// As Choose, but the merge is the first pair in board order (the first ball that has an equal one
    /// after it, with the nearest such), whatever its level, and a locked board is never sold from.
    static BoardMove ChooseFirstPair(const std::vector<ItemData>& cells, int ballLevels, bool canAfford,
                                     const std::vector<BoardMove>& refused = {});

    /// `merge` itself, or first the plain move that brings its pair together (`cells` as for Choose, laid
    /// out `columns` a row): the dragged ball goes to an empty cell right of or below the ball it merges
    /// with, one where Choose then picks the same merge, so the board after the merge is the one the
    /// merge alone gives. Never a cell before the target: the merged ball would land there instead.
    /// Adjacent pairs, anything but a merge, and a move the board refused stay as they are.
    static BoardMove PairUp(const std::vector<ItemData>& cells, int columns, const BoardMove& merge,
                            const std::vector<BoardMove>& refused = {});

    /// A retry's change of lane: the plain move of the best ball (the first of the highest level) to the
    /// first empty cell of the column `shift` columns to its right, wrapping round (`cells` laid out
    /// `columns` a row), as a player who lost sends the strongest ball down another lane. None when that
    /// column has no empty cell, there is no ball or the shift comes back to the ball's own column.
    static BoardMove ShiftBest(const std::vector<ItemData>& cells, int columns, int shift);

    bool operator==(const BoardMove&) const = default;

private:
    static BoardMove ChooseWith(const std::vector<ItemData>& cells, int ballLevels, bool canAfford,
                                const std::vector<BoardMove>& refused, bool strong);
};
