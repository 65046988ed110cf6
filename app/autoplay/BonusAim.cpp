/*
 * Sorts the X positions, cuts them into runs wherever the gap reaches kColumnWidth, and keeps the
 * midpoint of the fullest run in reach.
 */
#include "app/autoplay/BonusAim.h"

#include <algorithm>
#include <cmath>

float BonusAim::Column(const std::vector<float>& standingX, float minX, float maxX, float middle) {
    std::vector<float> xs = standingX;
    std::sort(xs.begin(), xs.end());
    // Columns as runs of nearby X; a column out of reach counts where a launch at the edge would go.
    float best = middle;
    int bestCount = 0;
    for (std::size_t start = 0; start < xs.size();) {
        std::size_t end = start + 1;
        // Only neighbours are compared, so 0, 0.2 and 0.4 form one column aimed at 0.2, though its
        // ends are 0.4 apart.
        while (end < xs.size() && xs[end] - xs[end - 1] < kColumnWidth)
            ++end;
        const int count = static_cast<int>(end - start);
        const float x = std::clamp((xs[start] + xs[end - 1]) * 0.5f, minX, maxX);
        const bool reachable = xs[end - 1] >= minX - kColumnWidth && xs[start] <= maxX + kColumnWidth;
        // A score of 0 never wins, so a run out of reach leaves best untouched.
        const int score = reachable ? count : 0;
        if (score > bestCount ||
            (score == bestCount && score > 0 && std::fabs(x - middle) < std::fabs(best - middle))) {
            best = x;
            bestCount = score;
        }
        start = end;
    }
    return bestCount > 0 ? best : std::clamp(middle, minX, maxX);
}
