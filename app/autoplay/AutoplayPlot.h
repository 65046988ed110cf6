#pragma once
// The chart of an autoplay session as an SVG a browser opens: attempts per level as bars (bonus levels in
// their own colour, first-attempt losses marked), the coins after each level as a line on the left scale
// and the best ball level as a stepped line on the right scale, over the level number.

#include <string>
#include <vector>

#include "app/autoplay/AttemptRecord.h"
#include "app/autoplay/AttemptTally.h"

class AutoplayPlot {
public:
    static std::string Svg(const AttemptTally& tally);
    static std::string Svg(const std::vector<AttemptRecord>& attempts);
};
