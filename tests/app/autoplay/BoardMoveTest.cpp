// The autoplay player's order of board moves: a gift first, then the lowest pair of equal balls, then a
// purchase while one is affordable and a cell is free, then the start; last-level pairs never merge, and
// a move the board refused is passed over. A pair far apart is brought together first with a plain move to
// a cell right of or below its target, such that the merge that follows leaves the board the merge alone
// would.

#include <gtest/gtest.h>

#include "app/autoplay/BoardMove.h"

namespace {
// Levels count from 0 here, so on a board with five levels Ball(4) is the last one and has nothing
// to merge into.
ItemData Ball(int level) {
    return {ItemType::Ball, level};
}
// A gift has level 0 like the lowest ball, so a search for pairs must compare the type as well as
// the level.
ItemData Gift() {
    return {ItemType::Gift, 0};
}
// A default item stands for a free cell.
const ItemData kEmpty{};

// One board and the move expected for it. A cell's position in `cells` is the index a move uses:
// the cell it starts from, then the one it goes to, with -1 where the move needs none.
struct Case {
    const char* name;
    std::vector<ItemData> cells;
    bool canAfford;
    BoardMove expected;
};

TEST(BoardMove, ChoosesGiftsThenTheLowestPairThenBuyingThenSellingThenStart) {
    using K = BoardMove::Kind;
    const int levels = 5;
    // The boards are built so that a wrong order of preference picks another move. In the second
    // one, levels 2 and 1 both have a pair; level 1 is lower, so the ball at 3 goes onto the one
    // at 1. A sale needs a full board, coins and more than one ball; a start needs at least one
    // ball, otherwise the answer is None.
    const std::vector<Case> cases = {
        {"gift before a pair", {Ball(1), Ball(1), Gift(), kEmpty}, true, {K::OpenGift, 2, -1}},
        {"lowest pair, later ball onto the earlier",
         {Ball(2), Ball(1), Ball(2), Ball(1)},
         false,
         {K::Merge, 3, 1}},
        {"a pair before buying", {Ball(0), kEmpty, Ball(0), kEmpty}, true, {K::Merge, 2, 0}},
        {"buy when no pair and a cell is free", {Ball(0), Ball(1), kEmpty, kEmpty}, true, {K::Buy, -1, -1}},
        {"a locked board with coins sells its lowest ball",
         {Ball(2), Ball(0), Ball(3), Ball(1)},
         true,
         {K::Sell, 1, -1}},
        {"a locked board without coins starts",
         {Ball(0), Ball(1), Ball(2), Ball(3)},
         false,
         {K::Start, -1, -1}},
        {"a pair on a full board merges before any sale",
         {Ball(1), Ball(0), Ball(1), Ball(3)},
         true,
         {K::Merge, 2, 0}},
        {"the only ball is never sold", {Ball(2)}, true, {K::Start, -1, -1}},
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
    // This board offers a gift, a pair of level 0, a pair of level 1 and a free cell at once, so
    // each refusal added below uncovers the next choice.
    const std::vector<ItemData> board = {Gift(), Ball(0), Ball(0), Ball(1), Ball(1), kEmpty};
    const BoardMove gift{K::OpenGift, 0, -1}, lowPair{K::Merge, 2, 1}, highPair{K::Merge, 4, 3},
        buy{K::Buy, -1, -1}, start{K::Start, -1, -1};
    EXPECT_EQ(BoardMove::Choose(board, 5, true, {gift}), lowPair);
    EXPECT_EQ(BoardMove::Choose(board, 5, true, {gift, lowPair}), highPair);
    EXPECT_EQ(BoardMove::Choose(board, 5, true, {gift, lowPair, highPair}), buy);
    EXPECT_EQ(BoardMove::Choose(board, 5, true, {gift, lowPair, highPair, buy}), start);
    // Full and without a pair, so a sale is the way to make room for a purchase.
    const std::vector<ItemData> locked = {Ball(1), Ball(0), Ball(2)};
    const BoardMove sale{K::Sell, 1, -1};
    EXPECT_EQ(BoardMove::Choose(locked, 5, true), sale);
    EXPECT_EQ(BoardMove::Choose(locked, 5, true, {sale}), start) << "a refused sale is not tried again";
    // A sale serves the purchase that follows it: once buying is refused, selling would lose a
    // ball for nothing.
    EXPECT_EQ(BoardMove::Choose(locked, 5, true, {buy}), start) << "no sale when the purchase is refused";
}

// Four columns: cell i is at row i / 4, column i % 4.
TEST(BoardMove, PairUpBringsAFarPairTogetherWhereTheSameMergeFollows) {
    using K = BoardMove::Kind;
    const int levels = 5, columns = 4;
    struct PairCase {
        const char* name;
        std::vector<ItemData> cells;
        BoardMove expected;
    };
    // In the first case the ball at 3 moves to 1, beside its target at 0. From target 3 in the
    // last column, index 4 starts the next row, so the cell below, 7, is used. A ball put before
    // its target would become the earlier one of the pair, and the merge would land elsewhere. In
    // the last case moving 2 to 4 would leave the equal ball at 3 nearer in board order, and the
    // next merge would take that one.
    const std::vector<PairCase> cases = {
        {"right of the target",
         {Ball(0), kEmpty, kEmpty, Ball(0), kEmpty, kEmpty, kEmpty, kEmpty},
         {K::Move, 3, 1}},
        {"below when the right is taken",
         {Ball(0), Ball(1), kEmpty, Ball(0), kEmpty, kEmpty, kEmpty, kEmpty},
         {K::Move, 3, 4}},
        {"no right of the last column: the next row's first cell is no neighbour",
         {Ball(1), Ball(2), Ball(3), Ball(0), kEmpty, kEmpty, Ball(0), kEmpty},
         {K::Move, 6, 7}},
        {"neighbours already: the merge", {Ball(1), Ball(0), Ball(0), kEmpty}, {K::Merge, 2, 1}},
        {"one above the other: the merge",
         {Ball(0), Ball(1), kEmpty, kEmpty, Ball(0), kEmpty},
         {K::Merge, 4, 0}},
        {"only cells before the target free: the merge, not a move there",
         {kEmpty, kEmpty, kEmpty, kEmpty, Ball(1), Ball(0), Ball(2), kEmpty, kEmpty, Ball(3), kEmpty,
          Ball(0)},
         {K::Merge, 11, 5}},
        {"a third ball of the level before the free cell: the merge",
         {Ball(0), Ball(1), Ball(0), Ball(0), kEmpty, kEmpty, kEmpty, kEmpty},
         {K::Merge, 2, 0}},
    };
    for (const PairCase& c : cases) {
        // The merge comes from Choose itself, so the boards and the pair handed to PairUp cannot
        // drift apart.
        const BoardMove merge = BoardMove::Choose(c.cells, levels, false);
        ASSERT_EQ(merge.kind, K::Merge) << c.name;
        const BoardMove move = BoardMove::PairUp(c.cells, columns, merge);
        EXPECT_EQ(move, c.expected) << c.name;
        // PairUp returned the merge, so there is no intermediate board to check.
        if (move.kind != K::Move) continue;
        // Plays the move by hand: the ball is copied to its new cell before the old one is
        // emptied. Choose must then merge from the new cell onto the same target as before.
        std::vector<ItemData> moved = c.cells;
        moved[static_cast<std::size_t>(move.to)] = moved[static_cast<std::size_t>(move.from)];
        moved[static_cast<std::size_t>(move.from)] = kEmpty;
        // The merged ball lands where the merge alone puts it.
        EXPECT_EQ(BoardMove::Choose(moved, levels, false), (BoardMove{K::Merge, move.to, merge.to}))
            << c.name;
    }
}

// ChooseFirstPair takes the earliest ball that has an equal one after it, with the nearest such
// ball as its partner. On the first board that is 2 onto 0, where Choose would take the lower
// pair, 3 onto 1. It still skips last-level pairs, and it starts on a full board instead of
// selling.
TEST(BoardMove, TheCasualChoiceMergesTheFirstPairInBoardOrderWhateverItsLevel) {
    using K = BoardMove::Kind;
    const int levels = 5;
    const std::vector<Case> cases = {
        {"a higher pair first in the board", {Ball(2), Ball(1), Ball(2), Ball(1)}, false, {K::Merge, 2, 0}},
        {"the nearest equal ball after the first",
         {Ball(3), Ball(3), Ball(0), Ball(3)},
         false,
         {K::Merge, 1, 0}},
        {"a last-level pair is passed over", {Ball(4), Ball(1), Ball(4), Ball(1)}, false, {K::Merge, 3, 1}},
        {"gift before a pair", {Ball(1), Ball(1), Gift(), kEmpty}, true, {K::OpenGift, 2, -1}},
        {"no pair: buying", {Ball(0), Ball(1), kEmpty, kEmpty}, true, {K::Buy, -1, -1}},
        {"a locked board is never sold from", {Ball(2), Ball(0), Ball(3), Ball(1)}, true, {K::Start, -1, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoardMove::ChooseFirstPair(c.cells, levels, c.canAfford), c.expected) << c.name;
    // The first board again: with the level 2 pair refused, the level 1 pair is the next in board
    // order.
    const std::vector<ItemData> board = {Ball(2), Ball(1), Ball(2), Ball(1)};
    EXPECT_EQ(BoardMove::ChooseFirstPair(board, levels, false, {{K::Merge, 2, 0}}),
              (BoardMove{K::Merge, 3, 1}))
        << "a refused pair gives way to the next";
}

TEST(BoardMove, PairUpLeavesRefusedMovesAndOtherMovesAlone) {
    using K = BoardMove::Kind;
    const std::vector<ItemData> board = {Ball(0), kEmpty, kEmpty, Ball(0), kEmpty, kEmpty, kEmpty, kEmpty};
    // Target 0 has two free neighbours, 1 to the right and 4 below in a layout of four columns;
    // they are tried in that order.
    const BoardMove merge{K::Merge, 3, 0}, right{K::Move, 3, 1}, below{K::Move, 3, 4};
    EXPECT_EQ(BoardMove::PairUp(board, 4, merge, {right}), below);
    EXPECT_EQ(BoardMove::PairUp(board, 4, merge, {right, below}), merge);
    // Without a column count neither the cell below nor the end of a row can be told, so the merge
    // is returned unchanged.
    EXPECT_EQ(BoardMove::PairUp(board, 0, merge), merge) << "no layout, no plain moves";
    // Moves other than a merge have no pair to bring together and come back as they went in.
    for (const BoardMove other :
         {BoardMove{K::Buy, -1, -1}, BoardMove{K::OpenGift, 1, -1}, BoardMove{K::Start, -1, -1}})
        EXPECT_EQ(BoardMove::PairUp(board, 4, other), other);
}

} // namespace

namespace {
TEST(BoardMove, ARetrySendsTheBestBallDownAnotherLane) {
    using K = BoardMove::Kind;
    // Two rows of four: cells 0-3 are the first row, 4-7 the second.
    const std::vector<ItemData> board = {Ball(1), Ball(3), kEmpty,  Ball(0), //
                                         kEmpty,  Ball(3), Ball(2), kEmpty};
    const struct {
        const char* name;
        std::vector<ItemData> cells;
        int shift;
        BoardMove expected;
    } cases[] = {
        {"one lane right: the first empty cell of that column", board, 1, {K::Move, 1, 2}},
        {"two lanes right, down the column", board, 2, {K::Move, 1, 7}},
        {"wraps round to the first column", board, 3, {K::Move, 1, 4}},
        {"a full turn is the same lane", board, 4, {}},
        {"no empty cell in that column", {Ball(2), Ball(0), Ball(1), Ball(0)}, 1, {}},
        {"no ball", {kEmpty, kEmpty, kEmpty, kEmpty}, 1, {}},
    };
    // Where nothing can be moved, the expected value is a default BoardMove: a shift by all four
    // columns, a target column that is full, or a board without balls.
    for (const auto& c : cases)
        EXPECT_EQ(BoardMove::ShiftBest(c.cells, 4, c.shift), c.expected) << c.name;
}
} // namespace
