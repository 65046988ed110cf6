// The autoplay player's order of board moves: a gift first, then the lowest pair of equal balls, then a
// purchase while one is affordable and a cell is free, then the start; last-level pairs never merge, and
// a move the board refused is passed over.

#include <gtest/gtest.h>

#include "app/autoplay/BoardMove.h"

namespace {
// Levels count from 0, so with the five levels used below they run from Ball(0) to Ball(4).
ItemData Ball(int level) {
    return {ItemType::Ball, level};
}
ItemData Gift() {
    return {ItemType::Gift, 0};
}
// A value-initialised item stands for a free cell, which Buy needs.
const ItemData kEmpty{};

struct Case {
    const char* name;
    std::vector<ItemData> cells;
    bool canAfford;
    BoardMove expected;
};

TEST(BoardMove, ChoosesGiftsThenTheLowestPairThenBuyingThenStart) {
    using K = BoardMove::Kind;
    const int levels = 5;
    // An expected move holds its kind, then the cell it takes from and the cell it goes to, with
    // -1 where a cell has no meaning. In the second row the level 1 balls lie in cells 1 and 3, so
    // the move is {Merge, 3, 1}. Start needs something on the board: the empty one without coins
    // gives None.
    const std::vector<Case> cases = {
        {"gift before a pair", {Ball(1), Ball(1), Gift(), kEmpty}, true, {K::OpenGift, 2, -1}},
        {"lowest pair, later ball onto the earlier",
         {Ball(2), Ball(1), Ball(2), Ball(1)},
         false,
         {K::Merge, 3, 1}},
        {"a pair before buying", {Ball(0), kEmpty, Ball(0), kEmpty}, true, {K::Merge, 2, 0}},
        {"buy when no pair and a cell is free", {Ball(0), Ball(1), kEmpty, kEmpty}, true, {K::Buy, -1, -1}},
        {"no buying on a full board", {Ball(0), Ball(1), Ball(2), Ball(3)}, true, {K::Start, -1, -1}},
        {"start when the coins buy nothing", {Ball(0), kEmpty, kEmpty, kEmpty}, false, {K::Start, -1, -1}},
        {"last-level pair does not merge", {Ball(4), Ball(4), kEmpty, kEmpty}, false, {K::Start, -1, -1}},
        {"a gift and a ball of one level are no pair",
         {Gift(), Ball(0), kEmpty, kEmpty},
         false,
         {K::OpenGift, 0, -1}},
        {"empty board with coins buys", {kEmpty, kEmpty}, true, {K::Buy, -1, -1}},
        {"empty board without coins: nothing to do", {kEmpty, kEmpty}, false, {K::None, -1, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoardMove::Choose(c.cells, levels, c.canAfford), c.expected) << c.name;
}

TEST(BoardMove, MovesTheBoardRefusedArePassedOver) {
    using K = BoardMove::Kind;
    // Every kind of move is open here at once: the gift in cell 0, a level 0 pair in cells 1 and
    // 2, a level 1 pair in 3 and 4, and a free cell 5.
    const std::vector<ItemData> board = {Gift(), Ball(0), Ball(0), Ball(1), Ball(1), kEmpty};
    const BoardMove gift{K::OpenGift, 0, -1}, lowPair{K::Merge, 2, 1}, highPair{K::Merge, 4, 3},
        buy{K::Buy, -1, -1}, start{K::Start, -1, -1};
    EXPECT_EQ(BoardMove::Choose(board, 5, true, {gift}), lowPair);
    // Refusals match a whole move, not its kind: with the merge 2 onto 1 refused, the merge 4 onto
    // 3 is still offered.
    EXPECT_EQ(BoardMove::Choose(board, 5, true, {gift, lowPair}), highPair);
    EXPECT_EQ(BoardMove::Choose(board, 5, true, {gift, lowPair, highPair}), buy);
    EXPECT_EQ(BoardMove::Choose(board, 5, true, {gift, lowPair, highPair, buy}), start);
}

} // namespace
