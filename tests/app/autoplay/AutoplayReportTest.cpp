// What a designer reads after a session: one CSV row per attempt with the board as "level:count", fault
// texts quoted; the summary's first-attempt rate counts normal levels only; the chart has one bar per level
// and stays well-formed on an empty session; the progress line's counts and times.

#include <gtest/gtest.h>

#include <limits>

#include "app/autoplay/AutoplayPlot.h"
#include "app/autoplay/AutoplayReport.h"
#include "app/autoplay/ProgressBar.h"

namespace {
using O = AttemptRecord::Outcome;

// Builds one record with fixed filler, so a test names just the values it checks. The board {2, 0,
// 1} holds two balls of level 1, none of level 2 and one of level 3, which the CSV writes as "1:2
// 3:1", the zero left out. The 4.25 seconds have an exact binary form, so the printed texts
// "4.250" and "4.2" are stable. Changing a value here changes the expected texts of several tests
// below.
AttemptRecord Attempt(int level, int attempt, O outcome, int coinsAfter, bool bonus = false) {
    AttemptRecord a;
    a.level = level;
    a.attempt = attempt;
    a.outcome = outcome;
    a.bonus = bonus;
    a.runSeconds = 4.25;
    a.coinsBefore = 10;
    a.coinsAfter = coinsAfter;
    a.ballsByLevel = {2, 0, 1};
    a.bestBall = 3;
    return a;
}

// Six attempts over four levels: level 1 won at once, level 2 lost and then won, level 3 faulted
// and then won, level 4 a bonus level won at once. The expected counts in the CSV, summary and
// plot tests are worked out from this list.
std::vector<AttemptRecord> Session() {
    auto fault = Attempt(3, 1, O::Fault, 20);
    // The comma and the quotes are there to force quoting: unquoted, the comma would split the
    // text into two CSV fields.
    fault.fault = "the run did not end, \"stuck\"";
    return {Attempt(1, 1, O::Win, 30), Attempt(2, 1, O::Loss, 12),     Attempt(2, 2, O::Win, 50), fault,
            Attempt(3, 2, O::Win, 70), Attempt(4, 1, O::Win, 99, true)};
}

TEST(AutoplayReport, CsvHasOneRowPerAttemptWithTheBoardAndQuotedFaults) {
    const std::string csv = AutoplayReport::Csv(Session());
    EXPECT_EQ(csv.substr(0, csv.find('\n')), AutoplayReport::CsvHeader);
    // Seven line ends are the header and six attempts, so the last row must end in a newline too.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 7);
    // The second attempt at level 2. The leading newline in the searched text ties the match to
    // the start of a row; the last two fields, arrivals and fault, stay empty but keep their
    // commas.
    EXPECT_NE(csv.find("\n2,0,2,win,4.250,10,50,1:2 3:1,3,0,,\n"), std::string::npos) << csv;
    // The fault field is wrapped in quotes and each quote inside it is doubled, so "stuck" comes
    // out with two quotes on either side.
    EXPECT_NE(csv.find("3,0,1,fault,4.250,10,20,1:2 3:1,3,0,,\"the run did not end, \"\"stuck\"\"\"\n"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\n4,1,1,win,"), std::string::npos);
}

TEST(AutoplayReport, SummaryCountsFirstAttemptWinsOfNormalLevelsAndAttemptsPerLevel) {
    const std::string summary = AutoplayReport::Summary(Session());
    // The normal levels are 1, 2 and 3, and just level 1 was won at its first attempt: 1/3. Level
    // 4 was also won at once, but as a bonus level it enters neither number.
    EXPECT_NE(summary.find("First-attempt wins (normal levels): 1/3 (33.3 %)"), std::string::npos) << summary;
    // Levels 1 and 4 took one attempt, levels 2 and 3 took two; the fault at level 3 counts as an
    // attempt.
    EXPECT_NE(summary.find("1x: 2 levels; 2x: 2 levels; most 2"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Levels retried: 2 3"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Best ball level: 3 (first at level 1)"), std::string::npos) << summary;
    // A level's coins are those after its last attempt: level 2 shows 50 from the win, not 12 from
    // the loss before it.
    EXPECT_NE(summary.find("Coins after level: 1: 30; 2: 50; 3: 70; 4: 99;"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Fault at level 3 attempt 1: the run did not end"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Run seconds: min 4.2, median 4.2"), std::string::npos) << summary;
}

TEST(AutoplayReport, TheTallyGathersAttemptsPerLevelInLevelOrderWhateverOrderTheyEnd) {
    AttemptTally tally;
    // Level 2 comes first and returns twice with other levels in between, so the tally has to find
    // an existing level again and cannot rely on attempts arriving in blocks.
    for (const AttemptRecord& a :
         {Attempt(2, 1, O::Loss, 5), Attempt(1, 1, O::Win, 9), Attempt(2, 2, O::Win, 12),
          Attempt(3, 1, O::Fault, 12), Attempt(2, 3, O::Win, 15)})
        tally.Add(a);
    // Asserted, not expected, because the loop below indexes the levels and would read past the
    // end of a shorter list.
    ASSERT_EQ(tally.Levels().size(), 3u);
    const struct {
        int level, attempts;
        bool firstWon;
        int coinsAfter;
    } expected[] = {{1, 1, true, 9}, {2, 3, false, 15}, {3, 1, false, 12}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(tally.Levels()[i].level, expected[i].level);
        EXPECT_EQ(tally.Levels()[i].attempts, expected[i].attempts) << "level " << expected[i].level;
        EXPECT_EQ(tally.AttemptsAt(expected[i].level), expected[i].attempts);
        EXPECT_EQ(tally.Levels()[i].firstWon, expected[i].firstWon) << "level " << expected[i].level;
        EXPECT_EQ(tally.Levels()[i].coinsAfter, expected[i].coinsAfter) << "level " << expected[i].level;
    }
    // A level without attempts gives 0, not an error.
    EXPECT_EQ(tally.AttemptsAt(7), 0);
    EXPECT_EQ(tally.Attempts(), 5);
    EXPECT_EQ(tally.Faults(), 1);
    EXPECT_EQ(tally.RunSeconds().size(), 4u) << "a fault's time is no run time";
}

TEST(AutoplayReport, PlotHasABarPerLevelAndBothLines) {
    const std::string svg = AutoplayPlot::Svg(Session());
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    // Bars are counted by their tooltips. Six attempts must give four bars, since attempts at one
    // level share a bar.
    std::size_t bars = 0;
    for (std::size_t at = svg.find("<title>level"); at != std::string::npos;
         at = svg.find("<title>level", at + 1))
        ++bars;
    EXPECT_EQ(bars, 4u);
    EXPECT_NE(svg.find("level 2: 2 attempts"), std::string::npos);
    EXPECT_EQ(std::count(svg.begin(), svg.end(), '\n') > 10, true);
    EXPECT_NE(svg.find("#e5b422"), std::string::npos) << "the bonus level's bar";

    // Coins held at the counter's cap still give a finite scale of five steps.
    const std::string capped = AutoplayPlot::Svg({Attempt(1, 1, O::Win, std::numeric_limits<int>::max())});
    // The largest int is 2147483647. A fifth of it, rounded down, is 429496729, and five such
    // steps end at 2147483645, the label expected below. Rounded up, the top would be 2147483650
    // and no longer fit an int.
    EXPECT_NE(capped.find("</svg>"), std::string::npos);
    EXPECT_NE(capped.find(">2147483645</text>"), std::string::npos) << "the top of the coin scale";

    const std::string empty = AutoplayPlot::Svg(AttemptTally{});
    EXPECT_NE(empty.find("</svg>"), std::string::npos);
    // With no levels there is no count or maximum to divide by; a division by zero would show up
    // as "nan" or "inf" in the coordinates.
    EXPECT_EQ(empty.find("nan"), std::string::npos);
    EXPECT_EQ(empty.find("inf"), std::string::npos);
}

/// A long session of normal levels (every sixth a bonus level): `lostFirst` lost at their first attempt,
/// something new at `arrivals`, coins idle (over five balls on sale) at `idle`.
std::vector<AttemptRecord> LongSession(int levels, const std::vector<int>& lostFirst,
                                       const std::vector<int>& arrivals, const std::vector<int>& idle) {
    // Tells whether a level is in one of the lists, which therefore need no order.
    auto in = [](const std::vector<int>& list, int level) {
        return std::find(list.begin(), list.end(), level) != list.end();
    };
    std::vector<AttemptRecord> session;
    for (int level = 1; level <= levels; ++level) {
        const bool bonus = level % 6 == 0;
        AttemptRecord a = Attempt(level, 1, O::Win, 100, bonus);
        a.price = 10;
        // The price is 10, so 50 coins are exactly five balls and not idle, while 51 are just over
        // the bound.
        a.coinsBefore = in(idle, level) ? 51 : 50;
        a.arrivals = in(arrivals, level) ? "ball " + std::to_string(level) : "";
        // A bonus level named in `lostFirst` is still won at once. For the others the loss is
        // copied before `a` becomes attempt 2, so it carries the arrival, and clearing it on the
        // win keeps one arrival from being reported twice.
        if (!bonus && in(lostFirst, level)) {
            AttemptRecord loss = a;
            loss.outcome = O::Loss;
            session.push_back(loss);
            a.attempt = 2;
            a.arrivals.clear();
        }
        session.push_back(a);
    }
    return session;
}

// In the first case levels 1-50 hold eight bonus levels, which leaves 42 normal ones, three of
// them lost: 3/42. The last window keeps its full name 101-150 although play ends at 120, and has
// 16 normal levels. The gap is the distance between arrivals, 100 - 33 = 67. In the second case
// the end of the session closes the gap, 40 - 5 = 35, and bonus level 6 does not break the idle
// run 4-8.
TEST(AutoplayReport, SummaryGivesLossesPerWindowTheLongestNoveltyGapAndIdleCoinRun) {
    const struct {
        const char* name;
        std::vector<AttemptRecord> session;
        std::vector<const char*> lines;
    } cases[] = {
        {"losses by window of 50 levels, normal levels only; a gap between two arrivals",
         LongSession(120, {3, 4, 49, 51, 101}, {1, 9, 30, 33, 100, 117}, {}),
         {"First-attempt losses per 50 levels (normal levels): 1-50: 3/42 (7.1 %); 51-100: 1/42 (2.4 %); "
          "101-150: 1/16 (6.2 %);",
          "Longest novelty gap: 67 levels (after level 33); last arrival at level 117",
          "Longest idle-coin run (coins over 5 x the ball on sale): 0 levels"}},
        {"the stretch after the last arrival counts; idle runs over bonus levels",
         LongSession(40, {}, {2, 5}, {4, 5, 6, 7, 8, 20, 21}),
         {"Longest novelty gap: 35 levels (after level 5, to the end of the session); last arrival at level "
          "5",
          "Longest idle-coin run (coins over 5 x the ball on sale): 5 levels (levels 4-8)"}},
        {"nothing new at all: the whole session is the gap",
         LongSession(10, {}, {}, {10}),
         {"Longest novelty gap: 10 levels (after level 0, to the end of the session); last arrival at level "
          "0",
          "Longest idle-coin run (coins over 5 x the ball on sale): 1 levels (levels 10-10)"}},
    };
    for (const auto& c : cases) {
        const std::string summary = AutoplayReport::Summary(c.session);
        // The newline added to each text makes it match up to the end of its summary line, so
        // extra words after it fail the test.
        for (const char* line : c.lines)
            EXPECT_NE(summary.find(std::string(line) + "\n"), std::string::npos) << c.name << "\n" << summary;
    }
}

TEST(AutoplayReport, AReportReadBackGivesTheTallyOfItsSessionAndABadOneNamesItsLine) {
    auto session = LongSession(60, {7, 40}, {1, 13}, {20, 21});
    // Index 3 is level 4, as no level before it was retried. Its comma and quotes must survive
    // writing and reading.
    session[3].fault = "moves \"refused\", twice";
    auto read = AutoplayReport::TallyOfCsv(AutoplayReport::Csv(session));
    ASSERT_TRUE(read) << read.error();
    // Comparing summaries checks the tally that was read without naming its fields: whatever the
    // summary prints must be recoverable from the CSV.
    EXPECT_EQ(AutoplayReport::Summary(*read), AutoplayReport::Summary(session));

    const std::string header = std::string(AutoplayReport::CsvHeader) + "\n";
    const std::string good = "1,0,1,win,4.250,10,30,1:2,3,40,ball 3,\n";
    const std::pair<std::string, const char*> bad[] = {
        {"level,bonus\n", "line 1: not an autoplay report"},
        {header + good + "2,0,1,win,4.250,10,30,1:2,3,40\n", "line 3: 12 comma-separated fields expected"},
        {header + "x,0,1,win,4.250,10,30,1:2,3,40,,\n", "line 2, column level: 'x' is no whole number"},
        {header + "1,0,1,won,4.250,10,30,1:2,3,40,,\n", "line 2, column outcome: 'won' is none of win"},
        {header + "1,0,1,win,4.2s,10,30,1:2,3,40,,\n", "line 2, column run_seconds: '4.2s' is no number"},
        {header + "1,0,1,win,4.2,10,30,1:2,3,40,\"open,\n", "line 2: 12 comma-separated fields expected"},
        {header + "1,0,1,win,4.2,10,99999999999,1:2,3,40,,\n", "line 2, column coins_after"},
    };
    for (const auto& [text, error] : bad) {
        const auto tally = AutoplayReport::TallyOfCsv(text);
        ASSERT_FALSE(tally) << text;
        EXPECT_NE(tally.error().find(error), std::string::npos) << tally.error();
    }
}

TEST(AutoplayReport, PlotOfTwoSessionsDrawsBothAndMarksEveryArrival) {
    const auto strong = AutoplayReport::Tally(LongSession(30, {4}, {1, 8, 20}, {}));
    const auto casual = AutoplayReport::Tally(LongSession(24, {4, 5}, {1, 10}, {}));
    // The sessions are passed by pointer, so both tallies are named variables that outlive the
    // call.
    const std::string svg = AutoplayPlot::Svg({{"strong", &strong}, {"casual", &casual}});
    auto count = [&svg](const std::string& what) {
        std::size_t n = 0;
        for (auto at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1))
            ++n;
        return n;
    };
    // Three arrivals in the first session and two in the second. The titles counted next carry the
    // session's name, which keeps the bars and markers of the two apart.
    EXPECT_EQ(count("<polygon class=\"new\""), 5u);
    EXPECT_EQ(count("<title>strong level"), 30u + 3u) << "a bar per level and a marker per arrival";
    EXPECT_EQ(count("<title>casual level"), 24u + 2u);
    EXPECT_NE(svg.find("casual level 10: ball 10</title></polygon>"), std::string::npos);
    EXPECT_EQ(count("stroke-dasharray"), 2u + 1u) << "the second session's two lines and its legend";
}

TEST(ProgressBar, LineShowsLevelsWinRateAndTimes) {
    // With no level finished there is nothing to divide by: the win rate is 0 and the time left is
    // unknown.
    EXPECT_EQ(ProgressBar::Line(0, 10, 0, 0.0, 10),
              "[..........] 0/10 levels  won 0 %  0:00 elapsed  --:-- left");
    // The rate is taken over finished levels, 3 of 4. Four levels in 60 seconds are 15 each, so
    // the six left need 90 seconds, 1:30.
    EXPECT_EQ(ProgressBar::Line(4, 10, 3, 60.0, 10),
              "[####......] 4/10 levels  won 75 %  1:00 elapsed  1:30 left");
    // 4000 seconds are 1 hour, 6 minutes and 40 seconds; the hours appear once they are needed.
    EXPECT_EQ(ProgressBar::Line(10, 10, 10, 4000.0, 10),
              "[##########] 10/10 levels  won 100 %  1:06:40 elapsed  0:00 left");
}

} // namespace
