#pragma once
// Where the autoplay player aims a bonus launch: at the column (bottles sharing one X along the field)
// with the most bottles still standing that a launch can reach; of equal columns the one nearest the
// middle. Pure, over the standing bottles' X positions.

#include <vector>

class BonusAim {
public:
    /// Bottles closer than this across count as one column.
    static constexpr float kColumnWidth = 0.25f;

    /// The X to launch along: the chosen column's X, kept within [minX, maxX]; `middle` when nothing
    /// stands.
    static float Column(const std::vector<float>& standingX, float minX, float maxX, float middle);
};
