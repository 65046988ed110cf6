/*
 * Looks for one kind of move at a time, in order of preference, and returns the first that fits
 * and is not in the refused list, so a caller that adds each refused move and asks again is led on
 * to the next choice.
 */
#include "app/autoplay/BoardMove.h"

#include <algorithm>
#include <climits>

BoardMove BoardMove::Choose(const std::vector<ItemData>& cells, int ballLevels, bool canAfford,
                            const std::vector<BoardMove>& refused) {
    auto allowed = [&refused](const BoardMove& move) {
        return std::find(refused.begin(), refused.end(), move) == refused.end();
    };
    const int count = static_cast<int>(cells.size());
    for (int i = 0; i < count; ++i)
        if (!cells[i].IsNull() && cells[i].Type == ItemType::Gift && allowed({Kind::OpenGift, i, -1}))
            return {Kind::OpenGift, i, -1};

    // The lowest pair first: it frees a cell soonest and feeds the pairs above it.
    BoardMove merge;
    int mergeLevel = INT_MAX;
    // Only a strictly lower level replaces the pair found: levels 2, 1, 2, 1 first give cell 2
    // onto 0, then cell 3 onto 1. A refused pair leaves mergeLevel alone, so it does not hide a
    // pair of a higher level.
    for (int a = 0; a < count; ++a) {
        const ItemData& low = cells[a];
        if (low.IsNull() || low.Type != ItemType::Ball || low.Level + 1 >= ballLevels ||
            low.Level >= mergeLevel)
            continue;
        for (int b = a + 1; b < count; ++b)
            if (!cells[b].IsNull() && cells[b].Type == ItemType::Ball && cells[b].Level == low.Level &&
                allowed({Kind::Merge, b, a})) {
                merge = {Kind::Merge, b, a};
                mergeLevel = low.Level;
                break;
            }
    }
    if (merge.kind == Kind::Merge) return merge;

    bool anyBall = false;
    bool anyFree = false;
    for (const ItemData& item : cells) {
        anyFree = anyFree || item.IsNull();
        anyBall = anyBall || (!item.IsNull() && item.Type == ItemType::Ball);
    }
    if (canAfford && anyFree && allowed({Kind::Buy, -1, -1})) return {Kind::Buy, -1, -1};
    // Start is not looked up among the refused moves.
    if (anyBall) return {Kind::Start, -1, -1};
    return {};
}
