#pragma once
// The chart of one or more autoplay sessions as an SVG a browser opens, over the level number: attempts per
// level as bars (bonus levels in their own colour, first-attempt losses marked), the coins after each level
// as a line on the left scale, the best ball level as a stepped line on the right scale, and a marker above
// the plot at every level where something new arrived. Sessions drawn together (two styles of play on the
// same content) share the scales; each has its own line pattern, its bars share each level's slot and its
// markers stand in a row of their own.

#include <string>
#include <vector>

#include "app/autoplay/AttemptRecord.h"
#include "app/autoplay/AttemptTally.h"

class AutoplayPlot {
public:
    struct Series {
        /// The name in the legend ("strong", a report's name).
        std::string label;
        const AttemptTally* tally = nullptr;
    };

    static std::string Svg(const std::vector<Series>& series);
    static std::string Svg(const AttemptTally& tally);
    static std::string Svg(const std::vector<AttemptRecord>& attempts);
};
