/*
 * Picks the next single move for a merge board from a snapshot of its cells, changing nothing
 * itself. Choose and ChooseFirstPair share ChooseWith, whose checks run in order of priority, the
 * first that fits being returned. PairUp may then replace a chosen merge by a move that sets it
 * up, counting on the next Choose to find the same pair. ShiftBest stands apart and looks only at
 * the strongest ball and a column.
 */
#include "app/autoplay/BoardMove.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {
// A refusal matches on kind, from and to together, so refusing one pair leaves other pairs with
// the same ball open.
bool Allowed(const std::vector<BoardMove>& refused, const BoardMove& move) {
    return std::find(refused.begin(), refused.end(), move) == refused.end();
}

// Rows and columns are compared instead of plain indexes, because with 5 columns cells 4 and 5
// differ by one yet lie at opposite ends of two rows. Diagonal cells do not count.
bool Adjacent(int a, int b, int columns) {
    const int rowA = a / columns, rowB = b / columns, columnA = a % columns, columnB = b % columns;
    return (rowA == rowB && std::abs(columnA - columnB) == 1) ||
           (columnA == columnB && std::abs(rowA - rowB) == 1);
}
} // namespace

BoardMove BoardMove::Choose(const std::vector<ItemData>& cells, int ballLevels, bool canAfford,
                            const std::vector<BoardMove>& refused) {
    return ChooseWith(cells, ballLevels, canAfford, refused, true);
}

BoardMove BoardMove::ChooseFirstPair(const std::vector<ItemData>& cells, int ballLevels, bool canAfford,
                                     const std::vector<BoardMove>& refused) {
    return ChooseWith(cells, ballLevels, canAfford, refused, false);
}

BoardMove BoardMove::ChooseWith(const std::vector<ItemData>& cells, int ballLevels, bool canAfford,
                                const std::vector<BoardMove>& refused, bool strong) {
    auto allowed = [&refused](const BoardMove& move) { return Allowed(refused, move); };
    const int count = static_cast<int>(cells.size());
    for (int i = 0; i < count; ++i)
        if (!cells[i].IsNull() && cells[i].Type == ItemType::Gift && allowed({Kind::OpenGift, i, -1}))
            return {Kind::OpenGift, i, -1};

    // The lowest pair first: it frees a cell soonest and feeds the pairs above it.
    BoardMove merge;
    int mergeLevel = INT_MAX;
    // With ball levels 2, 0, 2, 0 the strong player drags cell 3 onto cell 1, the lowest pair,
    // while the casual one stops at the first pair and drags cell 2 onto cell 0. Levels count from
    // 0, so with 10 ball levels a ball of level 9 is passed over.
    for (int a = 0; a < count && (strong || merge.kind != Kind::Merge); ++a) {
        const ItemData& low = cells[a];
        if (low.IsNull() || low.Type != ItemType::Ball || low.Level + 1 >= ballLevels ||
            low.Level >= mergeLevel)
            continue;
        for (int b = a + 1; b < count; ++b)
            if (!cells[b].IsNull() && cells[b].Type == ItemType::Ball && cells[b].Level == low.Level &&
                allowed({Kind::Merge, b, a})) {
                // The later ball is dragged onto the earlier one; PairUp relies on this direction.
                merge = {Kind::Merge, b, a};
                mergeLevel = low.Level;
                break;
            }
    }
    if (merge.kind == Kind::Merge) return merge;

    bool anyFree = false;
    int balls = 0;
    int lowest = -1;
    for (int i = 0; i < count; ++i) {
        const ItemData& item = cells[i];
        anyFree = anyFree || item.IsNull();
        if (item.IsNull() || item.Type != ItemType::Ball) continue;
        ++balls;
        if (lowest < 0 || item.Level < cells[lowest].Level) lowest = i;
    }
    const bool anyBall = balls > 0;
    // Reached only when no merge is left. A refused purchase falls through to the start instead of
    // being offered again.
    if (canAfford && anyFree && allowed({Kind::Buy, -1, -1})) return {Kind::Buy, -1, -1};
    // The board refuses to sell its last ball; the purchase must come right after the sale.
    if (strong && canAfford && !anyFree && balls > 1 && allowed({Kind::Buy, -1, -1}) &&
        allowed({Kind::Sell, lowest, -1}))
        return {Kind::Sell, lowest, -1};
    if (anyBall) return {Kind::Start, -1, -1};
    return {};
}

BoardMove BoardMove::PairUp(const std::vector<ItemData>& cells, int columns, const BoardMove& merge,
                            const std::vector<BoardMove>& refused) {
    const int count = static_cast<int>(cells.size());
    const int target = merge.to, dragged = merge.from;
    // The test on `columns` has to come before Adjacent, which divides by it.
    if (merge.kind != Kind::Merge || columns <= 0 || target < 0 || dragged < 0 || target >= count ||
        dragged >= count || Adjacent(target, dragged, columns))
        return merge;
    const int level = cells[target].Level;
    // Right first, then below: both come after the target, which stays the first ball of its level.
    const int right = target % columns + 1 < columns ? target + 1 : -1;
    // For target 1 and 5 columns the candidates are cells 2 and 6. A target in the last column has
    // no right neighbour, since the next index would be the start of the row below; the -1 is
    // skipped in the loop.
    for (const int cell : {right, target + columns}) {
        if (cell < 0 || cell >= count || !cells[cell].IsNull()) continue;
        // Another ball of the level between the target and the cell would be the pair Choose picks next.
        bool nearer = false;
        // Choose pairs a ball with the nearest equal one after it, so such a ball in between would
        // change the merge. The dragged ball is left out, as it is leaving its cell.
        for (int i = target + 1; i < cell; ++i)
            nearer = nearer || (i != dragged && !cells[i].IsNull() && cells[i].Type == ItemType::Ball &&
                                cells[i].Level == level);
        const BoardMove move{Kind::Move, dragged, cell};
        if (!nearer && Allowed(refused, move)) return move;
    }
    return merge;
}

BoardMove BoardMove::ShiftBest(const std::vector<ItemData>& cells, int columns, int shift) {
    if (columns <= 0 || shift % columns == 0) return {};
    const int count = static_cast<int>(cells.size());
    int best = -1;
    for (int i = 0; i < count; ++i)
        if (!cells[i].IsNull() && cells[i].Type == ItemType::Ball &&
            (best < 0 || cells[i].Level > cells[best].Level))
            best = i;
    if (best < 0) return {};
    // In C++ the remainder of a negative number is negative, so `columns` is added before the
    // second one. With 5 columns, a ball in column 1 and a shift of -3, -2 becomes 3.
    const int column = ((best % columns + shift) % columns + columns) % columns;
    // Steps down the column from the top row, so the uppermost empty cell is taken.
    for (int i = column; i < count; i += columns)
        if (cells[i].IsNull()) return {Kind::Move, best, i};
    return {};
}
