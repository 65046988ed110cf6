/*
 * Turns the records of an autoplay session into CSV text and a plain-text summary, and rebuilds a
 * tally from such a text. CsvRow writes one attempt, and TallyOfCsv undoes it with the same
 * quoting rule and the same column order, so the two change together with CsvHeader. Both
 * summaries work from an AttemptTally: the overload taking records builds one first through Tally.
 * No state is kept between calls, and a malformed text comes back as a failed Result instead of a
 * partial tally.
 */
#include "app/autoplay/AutoplayReport.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>

namespace {
// The digits after the point come in through the `*` of the format, so Fixed(12.3456, 1) gives
// "12.3". snprintf never writes past the buffer: a longer number would be cut to 63 characters.
std::string Fixed(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

// A fault's words may hold commas or quotes; CSV quotes them so a row stays one row.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        // A quote inside the field is doubled, which SplitCsvLine folds back into one: `say "hi",
        // go` becomes `"say ""hi"", go"`. A newline becomes a space because TallyOfCsv reads the
        // text line by line, so a row must not span two lines; that change is not undone on
        // reading.
        if (c == '"') out += '"';
        out += c == '\n' ? ' ' : c;
    }
    return out + "\"";
}

/// The fields of one CSV line as CsvField writes them; false on a quote left open.
bool SplitCsvLine(const std::string& line, std::vector<std::string>& fields) {
    // Starts with one empty field and opens another at each unquoted comma, so the count is always
    // commas plus one. A row ending in a comma, as when there is no fault text, still yields its
    // empty last field.
    fields.assign(1, "");
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside quotes a comma is plain text. Two quotes in a row stand for one, and the
            // `++i` skips the second; a single quote ends the quoted part.
            if (c != '"')
                fields.back() += c;
            else if (i + 1 < line.size() && line[i + 1] == '"')
                fields.back() += line[++i];
            else
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return !quoted;
}

// Accepts an optional minus and digits, nothing else: no spaces, plus sign or decimals. The length
// limit keeps the sum far inside a long long, so 9999999999 is added up without overflow and then
// refused by the range check. `value` is written only on success.
bool WholeNumber(const std::string& text, int& value) {
    if (text.empty() || text.size() > 10) return false;
    std::size_t at = text[0] == '-' ? 1 : 0;
    if (at == text.size()) return false;
    long long v = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return false;
        v = v * 10 + (text[at] - '0');
    }
    v = text[0] == '-' ? -v : v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

/// Longest stretch of levels in a row for which `holds` is true: its length and first level.
template <class Holds>
std::pair<int, int> LongestRun(const std::vector<AttemptTally::Level>& levels, Holds holds) {
    // `from` remembers where the current run began, `best` and `bestFrom` the longest so far. If
    // the test holds at levels 3, 4, 7 and 8 of a session from 3 to 8, the result is {2, 3}: the
    // strict comparison keeps the earlier of two equal runs. With no match it is {0, 0}.
    int best = 0, bestFrom = 0, run = 0, from = 0;
    for (const AttemptTally::Level& level : levels) {
        if (!holds(level)) {
            run = 0;
            continue;
        }
        if (run++ == 0) from = level.level;
        if (run > best) {
            best = run;
            bestFrom = from;
        }
    }
    return {best, bestFrom};
}

// Index 0 is ball level 1, and levels without balls are left out: {2, 0, 1} gives "1:2 3:1". Pairs
// are parted by spaces, not commas, so the column needs no quoting.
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

// The order here must match CsvHeader and the field positions TallyOfCsv reads. Only the two
// free-text columns go through CsvField. Run seconds keep three decimals, so a time read back from
// the report is rounded to the millisecond.
std::string AutoplayReport::CsvRow(const AttemptRecord& a) {
    std::ostringstream out;
    out << a.level << ',' << (a.bonus ? 1 : 0) << ',' << a.attempt << ','
        << AttemptRecord::OutcomeName(a.outcome) << ',' << Fixed(a.runSeconds, 3) << ',' << a.coinsBefore
        << ',' << a.coinsAfter << ',' << BallsByLevel(a.ballsByLevel) << ',' << a.bestBall << ',' << a.price
        << ',' << CsvField(a.arrivals) << ',' << CsvField(a.fault) << "\n";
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

engine::Result<AttemptTally> AutoplayReport::TallyOfCsv(const std::string& csv) {
    std::istringstream in(csv);
    std::string line;
    std::vector<std::string> fields;
    AttemptTally tally;
    const std::string header = CsvHeader;
    // The first line has to equal the header exactly, which also rules out a report with other
    // columns before a row is read by position.
    if (!std::getline(in, line) || line != header)
        return engine::Result<AttemptTally>::Fail("line 1: not an autoplay report (its header is not \"" +
                                                  header + "\")");
    // The expected field count follows from the header's commas, 11 + 1 = 12, so the check on each
    // row keeps step with CsvHeader. The positions below do not and need changing by hand.
    const std::size_t columns = static_cast<std::size_t>(std::count(header.begin(), header.end(), ',')) + 1;
    for (int number = 2; std::getline(in, line); ++number) {
        // Blank lines are skipped but still counted, so the line number in an error matches what
        // an editor shows.
        if (line.empty()) continue;
        const std::string at = "line " + std::to_string(number);
        if (!SplitCsvLine(line, fields) || fields.size() != columns)
            return engine::Result<AttemptTally>::Fail(at + ": " + std::to_string(columns) +
                                                      " comma-separated fields expected");
        AttemptRecord a;
        int bonus = 0;
        // Pairs each column name, used for the error text, with the place its value goes. Entry k
        // belongs to position k of `index` below, so both arrays must keep the same order and
        // length. Position 7, balls_by_level, is not read back, and a.ballsByLevel keeps its
        // default.
        const std::pair<const char*, int*> numbers[] = {{"level", &a.level},
                                                        {"bonus", &bonus},
                                                        {"attempt", &a.attempt},
                                                        {"coins_before", &a.coinsBefore},
                                                        {"coins_after", &a.coinsAfter},
                                                        {"best_ball", &a.bestBall},
                                                        {"price", &a.price}};
        const std::size_t index[] = {0, 1, 2, 5, 6, 8, 9};
        for (std::size_t k = 0; k < std::size(index); ++k)
            if (!WholeNumber(fields[index[k]], *numbers[k].second))
                return engine::Result<AttemptTally>::Fail(at + ", column " + numbers[k].first + ": '" +
                                                          fields[index[k]] + "' is no whole number");
        if (a.level < 1) return engine::Result<AttemptTally>::Fail(at + ", column level: below 1");
        // Any whole number other than 0 counts as a bonus level, although CsvRow writes only 0 or
        // 1.
        a.bonus = bonus != 0;
        const std::string& outcome = fields[3];
        if (outcome == "win")
            a.outcome = AttemptRecord::Outcome::Win;
        else if (outcome == "loss")
            a.outcome = AttemptRecord::Outcome::Loss;
        else if (outcome == "fault")
            a.outcome = AttemptRecord::Outcome::Fault;
        else
            return engine::Result<AttemptTally>::Fail(at + ", column outcome: '" + outcome +
                                                      "' is none of win, loss, fault");
        // strtod leaves `end` at the first character it did not use, so "12.5x" is refused because
        // `end` points at the x. The empty field needs a check of its own: there `end` already
        // stands on the terminating zero.
        char* end = nullptr;
        a.runSeconds = std::strtod(fields[4].c_str(), &end);
        if (fields[4].empty() || *end != '\0')
            return engine::Result<AttemptTally>::Fail(at + ", column run_seconds: '" + fields[4] +
                                                      "' is no number");
        a.arrivals = fields[10];
        a.fault = fields[11];
        tally.Add(a);
    }
    return tally;
}

std::string AutoplayReport::Summary(const std::vector<AttemptRecord>& attempts) {
    return Summary(Tally(attempts));
}

std::string AutoplayReport::Summary(const AttemptTally& tally) {
    const auto& levels = tally.Levels();
    std::ostringstream out;
    int normal = 0, firstWins = 0, won = 0, mostAttempts = 0, bestBall = 0, bestAt = 0;
    std::map<int, int> attemptsHistogram;
    std::vector<int> retried;
    for (const AttemptTally::Level& level : levels) {
        won += level.won ? 1 : 0;
        // Bonus levels count in the won total, the histogram and the best ball, but not in the
        // first-attempt rate.
        if (!level.bonus) {
            ++normal;
            firstWins += level.firstWon ? 1 : 0;
        }
        ++attemptsHistogram[level.attempts];
        if (level.attempts > 1) retried.push_back(level.level);
        mostAttempts = std::max(mostAttempts, level.attempts);
        // The strict comparison keeps the first level at which the highest ball appeared.
        if (level.bestBall > bestBall) {
            bestBall = level.bestBall;
            bestAt = level.level;
        }
    }
    std::vector<double> runs = tally.RunSeconds();
    out << "Autoplay: " << won << " levels won of " << levels.size() << " played, " << tally.Attempts()
        << " attempts, " << tally.Faults() << " faults\n";
    out << "First-attempt wins (normal levels): " << firstWins << "/" << normal << " ("
        << Fixed(normal ? 100.0 * firstWins / normal : 0.0, 1) << " %)\n";
    out << "First-attempt losses per " << LossWindow << " levels (normal levels):";
    // The outer loop has no step of its own: the inner one moves `i` on. It always takes at least
    // one level, since levels[i] lies in its own window, so the loop ends.
    for (std::size_t i = 0; i < levels.size();) {
        // Levels count from 1, hence the minus one: with a window of 50, level 50 gives 49 / 50 =
        // 0 and level 51 gives 50 / 50 = 1, printed as 1-50 and 51-100. Levels of one window must
        // stand together in the tally, or the window is printed twice.
        const int window = (levels[i].level - 1) / LossWindow;
        int played = 0, lost = 0;
        for (; i < levels.size() && (levels[i].level - 1) / LossWindow == window; ++i) {
            if (levels[i].bonus) continue;
            ++played;
            lost += levels[i].firstWon ? 0 : 1;
        }
        // A window that holds only bonus levels is still printed, as 0/0, and the test on `played`
        // avoids dividing by zero.
        out << " " << window * LossWindow + 1 << "-" << (window + 1) * LossWindow << ": " << lost << "/"
            << played << " (" << Fixed(played ? 100.0 * lost / played : 0.0, 1) << " %);";
    }
    out << "\n";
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
        // From the session's start (or the last arrival) to the next arrival, or to the last level played.
        int gap = 0, gapFrom = levels.front().level - 1, last = gapFrom, lastArrival = 0;
        // With levels 1 to 20 and arrivals at 3 and 10, the gaps are 3 (after 0), 7 (after 3) and
        // 10 (after 10), so the last one wins and stays open to the end. Without arrivals the
        // whole session is the gap and the last arrival prints as level 0.
        bool open = true;
        for (const AttemptTally::Level& level : levels) {
            if (level.arrivals.empty()) continue;
            if (level.level - last > gap) {
                gap = level.level - last;
                gapFrom = last;
                open = false;
            }
            last = lastArrival = level.level;
        }
        if (levels.back().level - last > gap) {
            gap = levels.back().level - last;
            gapFrom = last;
            open = true;
        }
        out << "Longest novelty gap: " << gap << " levels (after level " << gapFrom
            << (open ? ", to the end of the session" : "") << "); last arrival at level " << lastArrival
            << "\n";
        const auto [idle, idleFrom] = LongestRun(levels, [](const AttemptTally::Level& l) { return l.idle; });
        out << "Longest idle-coin run (coins over " << AttemptTally::IdleFactor
            << " x the ball on sale): " << idle << " levels";
        // The end of the run is worked out from its length, 4 levels from 12 giving 12-15, which
        // relies on the tally holding levels with consecutive numbers.
        if (idle > 0) out << " (levels " << idleFrom << "-" << idleFrom + idle - 1 << ")";
        out << "\n";
        out << "Coins after level:";
        // About ten points over the session, always the last one.
        const std::size_t stride = std::max<std::size_t>(1, levels.size() / 10);
        // The lower bound of 1 on the stride matters for sessions under ten levels, where the
        // division gives 0 and the remainder here would divide by zero. For 25 levels the stride
        // is 2.
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (i % stride == 0 || i + 1 == levels.size())
                out << " " << levels[i].level << ": " << levels[i].coinsAfter << ";";
        out << "\n";
    }
    if (!runs.empty()) {
        // Sorting puts the minimum and maximum at the ends and the median in the middle. For an
        // even count the upper of the two middle values is taken: 10, 20, 30, 40 gives 30.
        std::sort(runs.begin(), runs.end());
        double sum = 0;
        for (double r : runs)
            sum += r;
        out << "Run seconds: min " << Fixed(runs.front(), 1) << ", median " << Fixed(runs[runs.size() / 2], 1)
            << ", mean " << Fixed(sum / static_cast<double>(runs.size()), 1) << ", max "
            << Fixed(runs.back(), 1) << "\n";
    }
    for (const AttemptTally::Note& note : tally.Notes())
        out << (note.fault ? "Fault" : "Noted") << " at level " << note.level << " attempt " << note.attempt
            << ": " << note.text << "\n";
    return out.str();
}
