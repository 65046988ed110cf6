/*
 * Draws autoplay sessions as one SVG text: bars for attempts, a line for coins, a stepped line for
 * the best ball and small triangles where something new arrived. The overloads for records and for
 * a single tally wrap their input and end in the one that takes a list of series. That one first
 * finds the largest values over all series, builds its scales from them and then writes the title,
 * the legend, the axes and the series in that order. Later elements cover earlier ones, so the
 * order of output is also the drawing order.
 */
#include "app/autoplay/AutoplayPlot.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "app/autoplay/AutoplayReport.h"

namespace {
// All sizes are in SVG user units. The margins leave a plot of 830 by 430, reaching from x 70 to
// 900 and from y 80 to 510.
constexpr double kWidth = 960, kHeight = 560;
constexpr double kLeft = 70, kRight = 60, kTop = 80, kBottom = 50;
constexpr double kPlotW = kWidth - kLeft - kRight, kPlotH = kHeight - kTop - kBottom;
// One line pattern per session drawn, the first solid.
constexpr const char* kDashes[] = {"", "6 3", "2 2", "8 2 2 2"};
constexpr double kMarkerRow = 9;

// One decimal keeps the many coordinates short: 12.345 becomes 12.3. snprintf cuts off anything
// longer than the buffer instead of writing past it.
std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// Patterns repeat after four series, so the fifth looks like the first. The empty first pattern
// yields no attribute at all, which draws a solid line.
std::string Dash(std::size_t series) {
    const char* dash = kDashes[series % std::size(kDashes)];
    return *dash ? std::string(" stroke-dasharray=\"") + dash + "\"" : std::string();
}

// Arrival texts go into a title; they hold no markup but the joining characters are kept plain.
std::string Escaped(const std::string& text) {
    // Enough for text between tags; inside an attribute value a quote would need replacing too.
    std::string out;
    for (char c : text)
        out += c == '<' ? std::string("&lt;") : c == '&' ? std::string("&amp;") : std::string(1, c);
    return out;
}
} // namespace

std::string AutoplayPlot::Svg(const std::vector<AttemptRecord>& attempts) {
    return Svg(AutoplayReport::Tally(attempts));
}

// The series holds a pointer to the caller's tally, needed only until this call returns. The empty
// label is shown as "this session" in the legend.
std::string AutoplayPlot::Svg(const AttemptTally& tally) {
    return Svg(std::vector<Series>{{"", &tally}});
}

std::string AutoplayPlot::Svg(const std::vector<Series>& all) {
    std::vector<Series> series;
    // Entries without a tally are dropped before anything is numbered. If the second of three is
    // empty, the third takes index 1, and with it the second line pattern and bar position.
    for (const Series& s : all)
        if (s.tally) series.push_back(s);
    // Starting at 1 keeps the divisions below away from zero, so an empty session still gives a
    // chart with axes. maxLevel is the highest level number, not how many levels were played, so
    // skipped levels leave gaps.
    int maxAttempts = 1, maxCoins = 1, maxBall = 1, maxLevel = 1;
    for (const Series& one : series)
        for (const auto& l : one.tally->Levels()) {
            maxAttempts = std::max(maxAttempts, l.attempts);
            maxCoins = std::max(maxCoins, l.coinsAfter);
            maxBall = std::max(maxBall, l.bestBall);
            maxLevel = std::max(maxLevel, l.level);
        }
    const double slot = kPlotW / maxLevel;
    const double seriesCount = static_cast<double>(std::max<std::size_t>(1, series.size()));
    // Centre of a level's slot. With 10 levels a slot is 83 wide, so level 1 lies at 111.5 and
    // level 10 at 858.5.
    auto x = [&](int level) { return kLeft + slot * (level - 0.5); };
    // SVG y grows downwards, hence the subtraction: no coins lie at 510 and the maximum at 80.
    // Coins and balls have separate scales over the same height.
    auto yCoins = [&](long long c) { return kTop + kPlotH * (1.0 - static_cast<double>(c) / maxCoins); };
    auto yBall = [&](int b) { return kTop + kPlotH * (1.0 - static_cast<double>(b) / maxBall); };
    // Bars use the lower third of the plot so the lines above stay readable.
    auto barH = [&](int a) { return kPlotH / 3.0 * a / maxAttempts; };

    std::ostringstream s;
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
      << "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    s << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    s << "<text x=\"" << kLeft << "\" y=\"24\" font-size=\"16\">Autoplay:";
    for (std::size_t i = 0; i < series.size(); ++i)
        s << (i ? ";" : "") << (series[i].label.empty() ? "" : " " + series[i].label) << " "
          << series[i].tally->Levels().size() << " levels, " << series[i].tally->Attempts() << " attempts";
    s << "</text>\n";
    s << "<g font-size=\"11\"><rect x=\"" << kWidth - 420
      << "\" y=\"14\" width=\"10\" height=\"10\" fill=\"#9ab\"/>"
      << "<text x=\"" << kWidth - 405 << "\" y=\"23\">attempts (bonus: gold, red: lost first)</text>"
      << "<line x1=\"" << kWidth - 170 << "\" y1=\"19\" x2=\"" << kWidth - 150
      << "\" y2=\"19\" stroke=\"#2a7\" stroke-width=\"2\"/><text x=\"" << kWidth - 146
      << "\" y=\"23\">coins</text>"
      << "<line x1=\"" << kWidth - 105 << "\" y1=\"19\" x2=\"" << kWidth - 85
      << "\" y2=\"19\" stroke=\"#c50\" stroke-width=\"2\"/><text x=\"" << kWidth - 81
      << "\" y=\"23\">best ball</text>";
    // One legend entry per series, 260 apart, with the same line pattern its curves use.
    for (std::size_t i = 0; i < series.size(); ++i) {
        const double lx = kLeft + 260.0 * static_cast<double>(i), ly = 42;
        s << "<line x1=\"" << Num(lx) << "\" y1=\"" << ly - 4 << "\" x2=\"" << Num(lx + 30) << "\" y2=\""
          << ly - 4 << "\" stroke=\"#444\" stroke-width=\"2\"" << Dash(i) << "/><polygon points=\""
          << Num(lx + 36) << "," << ly - 8 << " " << Num(lx + 44) << "," << ly - 8 << " " << Num(lx + 40)
          << "," << ly << "\" fill=\"#75c\"/><text x=\"" << Num(lx + 50) << "\" y=\"" << ly << "\">"
          << Escaped(series[i].label.empty() ? "this session" : series[i].label)
          << " (markers: something new)</text>";
    }
    s << "</g>\n";

    // Axes with their scales: coins on the left, ball level on the right, level numbers below.
    s << "<g stroke=\"#888\"><line x1=\"" << kLeft << "\" y1=\"" << kTop << "\" x2=\"" << kLeft << "\" y2=\""
      << kTop + kPlotH << "\"/><line x1=\"" << kLeft << "\" y1=\"" << kTop + kPlotH << "\" x2=\""
      << kLeft + kPlotW << "\" y2=\"" << kTop + kPlotH << "\"/><line x1=\"" << kLeft + kPlotW << "\" y1=\""
      << kTop << "\" x2=\"" << kLeft + kPlotW << "\" y2=\"" << kTop + kPlotH << "\"/></g>\n";
    // Stepped in a wider type: a session whose coins reach the counter's cap would wrap round.
    const long long coinStep = std::max(1, maxCoins / 5);
    for (long long c = 0; c <= maxCoins; c += coinStep)
        s << "<text x=\"" << kLeft - 6 << "\" y=\"" << Num(yCoins(c) + 4)
          << "\" text-anchor=\"end\" fill=\"#2a7\">" << c << "</text>\n";
    // The step is rounded up, which keeps this to six labels at most: a best ball of 12 gives 0,
    // 3, 6, 9 and 12.
    for (int b = 0; b <= maxBall; b += std::max(1, (maxBall + 4) / 5))
        s << "<text x=\"" << kLeft + kPlotW + 6 << "\" y=\"" << Num(yBall(b) + 4) << "\" fill=\"#c50\">" << b
          << "</text>\n";
    // Thins out the level numbers on long sessions: 40 levels give a step of 2, so 1, 3, 5 and so
    // on are labelled.
    const int labelEvery = std::max(1, maxLevel / 15);
    for (int level = 1; level <= maxLevel; level += labelEvery)
        s << "<text x=\"" << Num(x(level)) << "\" y=\"" << kTop + kPlotH + 16 << "\" text-anchor=\"middle\">"
          << level << "</text>\n";
    s << "<text x=\"" << kLeft + kPlotW / 2 << "\" y=\"" << kHeight - 10
      << "\" text-anchor=\"middle\">level</text>\n";

    for (std::size_t k = 0; k < series.size(); ++k) {
        const auto& levels = series[k].tally->Levels();
        // The bars of one level share 70 percent of its slot, centred on the level. With two
        // series and a slot of 83 each bar is 29.05 wide, the first ending at the centre and the
        // second starting there.
        const double width = slot * 0.7 / seriesCount;
        const double offset = -slot * 0.35 + width * static_cast<double>(k);
        for (const auto& l : levels) {
            const double h = barH(l.attempts);
            // Bonus is tested first, so a bonus level stays gold whatever its first attempt
            // brought.
            const char* fill = l.bonus ? "#e5b422" : (l.firstWon ? "#9ab" : "#d55");
            s << "<rect x=\"" << Num(x(l.level) + offset) << "\" y=\"" << Num(kTop + kPlotH - h)
              << "\" width=\"" << Num(width) << "\" height=\"" << Num(h) << "\" fill=\"" << fill
              << "\"><title>" << Escaped(series[k].label) << (series[k].label.empty() ? "" : " ") << "level "
              << l.level << ": " << l.attempts << " attempts</title></rect>\n";
        }
        s << "<polyline fill=\"none\" stroke=\"#2a7\" stroke-width=\"2\"" << Dash(k) << " points=\"";
        for (const auto& l : levels)
            s << Num(x(l.level)) << "," << Num(yCoins(l.coinsAfter)) << " ";
        s << "\"/>\n<polyline fill=\"none\" stroke=\"#c50\" stroke-width=\"2\"" << Dash(k) << " points=\"";
        // Two points per level, at the left and right edges of its slot, make a flat step.
        // Neighbouring levels share an edge, so a change of ball shows as a vertical line there.
        for (const auto& l : levels) {
            const double y = yBall(l.bestBall);
            s << Num(x(l.level) - slot * 0.5) << "," << Num(y) << " " << Num(x(l.level) + slot * 0.5) << ","
              << Num(y) << " ";
        }
        s << "\"/>\n";
        // The markers of something new: a small triangle above the plot, one row per session.
        const double top = kTop - 6 - kMarkerRow * static_cast<double>(series.size() - 1 - k);
        for (const auto& l : levels) {
            if (l.arrivals.empty()) continue;
            const double mx = x(l.level);
            s << "<polygon class=\"new\" points=\"" << Num(mx - 3) << "," << Num(top - 6) << " "
              << Num(mx + 3) << "," << Num(top - 6) << " " << Num(mx) << "," << Num(top)
              << "\" fill=\"#75c\"><title>" << Escaped(series[k].label)
              << (series[k].label.empty() ? "" : " ") << "level " << l.level << ": " << Escaped(l.arrivals)
              << "</title></polygon>\n";
        }
    }
    s << "</svg>\n";
    return s.str();
}
