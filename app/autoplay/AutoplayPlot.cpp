/*
 * Turns a session's per-level tally into the text of one SVG, written front to back into a string
 * stream. The overload taking records first reduces them to a tally through AutoplayReport, so
 * both entries draw the same picture. A first pass over the levels finds the largest values, and
 * the scale lambdas built on them place the labels, bars and lines. SVG paints later elements over
 * earlier ones, so the bars are written before the two lines.
 */
#include "app/autoplay/AutoplayPlot.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "app/autoplay/AutoplayReport.h"

namespace {
constexpr double kWidth = 960, kHeight = 540;
constexpr double kLeft = 70, kRight = 60, kTop = 50, kBottom = 50;
// The margins leave 960 - 70 - 60 = 830 by 540 - 50 - 50 = 440 units for the plot itself.
constexpr double kPlotW = kWidth - kLeft - kRight, kPlotH = kHeight - kTop - kBottom;

std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

} // namespace

std::string AutoplayPlot::Svg(const std::vector<AttemptRecord>& attempts) {
    return Svg(AutoplayReport::Tally(attempts));
}

std::string AutoplayPlot::Svg(const AttemptTally& tally) {
    const auto& levels = tally.Levels();
    // Starting at 1 keeps the divisions in the scales below defined when there are no levels or no
    // coins.
    int maxAttempts = 1, maxCoins = 1, maxBall = 1;
    for (const auto& l : levels) {
        maxAttempts = std::max(maxAttempts, l.attempts);
        maxCoins = std::max(maxCoins, l.coinsAfter);
        maxBall = std::max(maxBall, l.bestBall);
    }
    // At least one slot, so an empty tally does not divide by zero. Ten levels give slots 83 wide,
    // with the first centre at 70 + 41.5 = 111.5.
    const double n = std::max<double>(1.0, static_cast<double>(levels.size()));
    const double slot = kPlotW / n;
    auto x = [&](std::size_t i) { return kLeft + slot * (static_cast<double>(i) + 0.5); };
    // SVG's y grows downward, so the ratio is turned over: 0 lands on the bottom axis at 490 and
    // the maximum at the top, 50.
    auto yCoins = [&](int c) { return kTop + kPlotH * (1.0 - static_cast<double>(c) / maxCoins); };
    auto yBall = [&](int b) { return kTop + kPlotH * (1.0 - static_cast<double>(b) / maxBall); };
    // Bars use the lower third of the plot so the lines above stay readable.
    auto barH = [&](int a) { return kPlotH / 3.0 * a / maxAttempts; };

    std::ostringstream s;
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
      << "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    s << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    s << "<text x=\"" << kLeft << "\" y=\"24\" font-size=\"16\">Autoplay: " << levels.size() << " levels, "
      << tally.Attempts() << " attempts</text>\n";
    // The legend repeats the colours of the bars and lines drawn further down; change them
    // together.
    s << "<g font-size=\"11\"><rect x=\"" << kWidth - 420
      << "\" y=\"14\" width=\"10\" height=\"10\" fill=\"#9ab\"/>"
      << "<text x=\"" << kWidth - 405 << "\" y=\"23\">attempts (bonus: gold, red: lost first)</text>"
      << "<line x1=\"" << kWidth - 170 << "\" y1=\"19\" x2=\"" << kWidth - 150
      << "\" y2=\"19\" stroke=\"#2a7\" stroke-width=\"2\"/><text x=\"" << kWidth - 146
      << "\" y=\"23\">coins</text>"
      << "<line x1=\"" << kWidth - 105 << "\" y1=\"19\" x2=\"" << kWidth - 85
      << "\" y2=\"19\" stroke=\"#c50\" stroke-width=\"2\"/><text x=\"" << kWidth - 81
      << "\" y=\"23\">best ball</text></g>\n";

    // Axes with their scales: coins on the left, ball level on the right, level numbers below.
    s << "<g stroke=\"#888\"><line x1=\"" << kLeft << "\" y1=\"" << kTop << "\" x2=\"" << kLeft << "\" y2=\""
      << kTop + kPlotH << "\"/><line x1=\"" << kLeft << "\" y1=\"" << kTop + kPlotH << "\" x2=\""
      << kLeft + kPlotW << "\" y2=\"" << kTop + kPlotH << "\"/><line x1=\"" << kLeft + kPlotW << "\" y1=\""
      << kTop << "\" x2=\"" << kLeft + kPlotW << "\" y2=\"" << kTop + kPlotH << "\"/></g>\n";
    // The division gives 0 below five coins, and a zero step would never end the loop, hence the
    // floor of 1. With 1234 coins the step is 246 and the labels run from 0 to 1230.
    const int coinStep = std::max(1, maxCoins / 5);
    for (int c = 0; c <= maxCoins; c += coinStep)
        s << "<text x=\"" << kLeft - 6 << "\" y=\"" << Num(yCoins(c) + 4)
          << "\" text-anchor=\"end\" fill=\"#2a7\">" << c << "</text>\n";
    // This step is rounded up, which keeps the scale to six labels at most: a best ball of 7 steps
    // by 2 and shows 0, 2, 4, 6.
    for (int b = 0; b <= maxBall; b += std::max(1, (maxBall + 4) / 5))
        s << "<text x=\"" << kLeft + kPlotW + 6 << "\" y=\"" << Num(yBall(b) + 4) << "\" fill=\"#c50\">" << b
          << "</text>\n";
    const std::size_t labelEvery = std::max<std::size_t>(1, levels.size() / 15);
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (i % labelEvery == 0)
            s << "<text x=\"" << Num(x(i)) << "\" y=\"" << kTop + kPlotH + 16 << "\" text-anchor=\"middle\">"
              << levels[i].level << "</text>\n";
    s << "<text x=\"" << kLeft + kPlotW / 2 << "\" y=\"" << kHeight - 10
      << "\" text-anchor=\"middle\">level</text>\n";

    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& l = levels[i];
        const double h = barH(l.attempts);
        // The bonus colour takes precedence, so a bonus level lost at first is still gold.
        const char* fill = l.bonus ? "#e5b422" : (l.firstWon ? "#9ab" : "#d55");
        s << "<rect x=\"" << Num(x(i) - slot * 0.35) << "\" y=\"" << Num(kTop + kPlotH - h) << "\" width=\""
          << Num(slot * 0.7) << "\" height=\"" << Num(h) << "\" fill=\"" << fill << "\"><title>level "
          << l.level << ": " << l.attempts << " attempts</title></rect>\n";
    }
    s << "<polyline fill=\"none\" stroke=\"#2a7\" stroke-width=\"2\" points=\"";
    for (std::size_t i = 0; i < levels.size(); ++i)
        s << Num(x(i)) << "," << Num(yCoins(levels[i].coinsAfter)) << " ";
    s << "\"/>\n<polyline fill=\"none\" stroke=\"#c50\" stroke-width=\"2\" points=\"";
    // Two points per level, one at each edge of its slot. Neighbouring levels share that edge, so
    // a change in the best ball is drawn as a vertical step.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const double y = yBall(levels[i].bestBall);
        s << Num(x(i) - slot * 0.5) << "," << Num(y) << " " << Num(x(i) + slot * 0.5) << "," << Num(y) << " ";
    }
    s << "\"/>\n</svg>\n";
    return s.str();
}
