/*
 * Turns attempts into text in two forms: CSV, one row per attempt, and a summary for reading,
 * computed from the tally per level. A CSV row depends on its own record alone, so rows can be
 * written one by one as attempts end. The summary needs only the tally; the overload taking
 * records builds one first by adding them in the order given.
 */
#include "app/autoplay/AutoplayReport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

namespace {
std::string Fixed(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

// A fault's words may hold commas or quotes; CSV quotes them so a row stays one row.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    // Inner quotes are doubled and a line break becomes a space: say "no", then stop turns into
    // "say ""no"", then stop".
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c == '\n' ? ' ' : c;
    }
    return out + "\"";
}

// Index 0 holds ball level 1, and empty levels are left out: counts 3, 0, 2 give "1:3 3:2". Having
// no commas, the list fits one CSV field unquoted.
std::string BallsByLevel(const std::vector<int>& balls) {
    std::string out;
    for (std::size_t i = 0; i < balls.size(); ++i) {
        if (balls[i] == 0) continue;
        if (!out.empty()) out += ' ';
        out += std::to_string(i + 1) + ":" + std::to_string(balls[i]);
    }
    return out;
}
} // namespace

std::string AutoplayReport::CsvRow(const AttemptRecord& a) {
    std::ostringstream out;
    // The fields must keep the order of the columns in CsvHeader.
    out << a.level << ',' << (a.bonus ? 1 : 0) << ',' << a.attempt << ','
        << AttemptRecord::OutcomeName(a.outcome) << ',' << Fixed(a.runSeconds, 3) << ',' << a.coinsBefore
        << ',' << a.coinsAfter << ',' << BallsByLevel(a.ballsByLevel) << ',' << a.bestBall << ','
        << CsvField(a.fault) << "\n";
    return out.str();
}

std::string AutoplayReport::Csv(const std::vector<AttemptRecord>& attempts) {
    std::string out = std::string(CsvHeader) + "\n";
    for (const AttemptRecord& a : attempts)
        out += CsvRow(a);
    return out;
}

AttemptTally AutoplayReport::Tally(const std::vector<AttemptRecord>& attempts) {
    AttemptTally tally;
    for (const AttemptRecord& a : attempts)
        tally.Add(a);
    return tally;
}

std::string AutoplayReport::Summary(const std::vector<AttemptRecord>& attempts) {
    return Summary(Tally(attempts));
}

std::string AutoplayReport::Summary(const AttemptTally& tally) {
    const auto& levels = tally.Levels();
    std::ostringstream out;
    int normal = 0, firstWins = 0, won = 0, mostAttempts = 0, bestBall = 0, bestAt = 0;
    // An ordered map, so the attempt counts print in ascending order.
    std::map<int, int> attemptsHistogram;
    std::vector<int> retried;
    for (const AttemptTally::Level& level : levels) {
        won += level.won ? 1 : 0;
        if (!level.bonus) {
            ++normal;
            firstWins += level.firstWon ? 1 : 0;
        }
        ++attemptsHistogram[level.attempts];
        if (level.attempts > 1) retried.push_back(level.level);
        mostAttempts = std::max(mostAttempts, level.attempts);
        // Strictly greater, so a tie keeps the earlier level: bests of 4, 6, 6 report the second
        // level.
        if (level.bestBall > bestBall) {
            bestBall = level.bestBall;
            bestAt = level.level;
        }
    }
    // A local vector, sorted further down without disturbing the tally.
    std::vector<double> runs = tally.RunSeconds();
    out << "Autoplay: " << won << " levels won of " << levels.size() << " played, " << tally.Attempts()
        << " attempts, " << tally.Faults() << " faults\n";
    // The rate leaves bonus levels out, while the won count above includes them. A session with
    // bonus levels only prints 0.0 instead of dividing by zero.
    out << "First-attempt wins (normal levels): " << firstWins << "/" << normal << " ("
        << Fixed(normal ? 100.0 * firstWins / normal : 0.0, 1) << " %)\n";
    out << "Attempts per level:";
    for (const auto& [count, howMany] : attemptsHistogram)
        out << " " << count << "x: " << howMany << (howMany == 1 ? " level" : " levels") << ";";
    out << " most " << mostAttempts << "\n";
    if (!retried.empty()) {
        out << "Levels retried:";
        for (int level : retried)
            out << " " << level;
        out << "\n";
    }
    out << "Best ball level: " << bestBall;
    if (bestBall > 0) out << " (first at level " << bestAt << ")";
    out << "\n";
    if (!levels.empty()) {
        out << "Coins after level:";
        // About ten points over the session, always the last one.
        const std::size_t stride = std::max<std::size_t>(1, levels.size() / 10);
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (i % stride == 0 || i + 1 == levels.size())
                out << " " << levels[i].level << ": " << levels[i].coinsAfter << ";";
        out << "\n";
    }
    if (!runs.empty()) {
        std::sort(runs.begin(), runs.end());
        double sum = 0;
        for (double r : runs)
            sum += r;
        // For an even number of runs the median is the upper of the middle two: 10, 20, 30, 40
        // gives 30.
        out << "Run seconds: min " << Fixed(runs.front(), 1) << ", median " << Fixed(runs[runs.size() / 2], 1)
            << ", mean " << Fixed(sum / static_cast<double>(runs.size()), 1) << ", max "
            << Fixed(runs.back(), 1) << "\n";
    }
    for (const AttemptTally::Note& note : tally.Notes())
        out << (note.fault ? "Fault" : "Noted") << " at level " << note.level << " attempt " << note.attempt
            << ": " << note.text << "\n";
    return out.str();
}
