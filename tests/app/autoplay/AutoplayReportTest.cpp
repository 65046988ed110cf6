// What a designer reads after a session: one CSV row per attempt with the board as "level:count", fault
// texts quoted; the summary's first-attempt rate counts normal levels only; the chart has one bar per level
// and stays well-formed on an empty session; the progress line's counts and times.

#include <gtest/gtest.h>

#include "app/autoplay/AutoplayPlot.h"
#include "app/autoplay/AutoplayReport.h"
#include "app/autoplay/ProgressBar.h"

namespace {
using O = AttemptRecord::Outcome;

// The board {2, 0, 1} means two balls of level 1, none of level 2 and one of level 3, which the
// CSV shows as "1:2 3:1" with the empty level left out.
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

// Level 1 is won at once, level 2 is lost and then won, level 3 faults and is then won, and level
// 4 is a bonus level won at once. The fault text holds a comma and quotes so that the CSV has to
// quote it. The expected numbers in the tests below follow from this list.
std::vector<AttemptRecord> Session() {
    auto fault = Attempt(3, 1, O::Fault, 20);
    fault.fault = "the run did not end, \"stuck\"";
    return {Attempt(1, 1, O::Win, 30), Attempt(2, 1, O::Loss, 12),     Attempt(2, 2, O::Win, 50), fault,
            Attempt(3, 2, O::Win, 70), Attempt(4, 1, O::Win, 99, true)};
}

TEST(AutoplayReport, CsvHasOneRowPerAttemptWithTheBoardAndQuotedFaults) {
    const std::string csv = AutoplayReport::Csv(Session());
    EXPECT_EQ(csv.substr(0, csv.find('\n')), AutoplayReport::CsvHeader);
    // One header and six attempts, each ended by a newline, the last row included.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 7);
    // The columns are level, bonus flag, attempt, outcome, seconds, coins before and after, board,
    // best ball and fault. Without a fault the row ends in a bare comma.
    EXPECT_NE(csv.find("\n2,0,2,win,4.250,10,50,1:2 3:1,3,\n"), std::string::npos) << csv;
    // Quotes inside the quoted field are doubled, so the text ends in three: two for the inner
    // quote and one that closes the field.
    EXPECT_NE(csv.find("3,0,1,fault,4.250,10,20,1:2 3:1,3,\"the run did not end, \"\"stuck\"\"\"\n"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\n4,1,1,win,"), std::string::npos);
}

TEST(AutoplayReport, SummaryCountsFirstAttemptWinsOfNormalLevelsAndAttemptsPerLevel) {
    const std::string summary = AutoplayReport::Summary(Session());
    // Of the normal levels 1, 2 and 3 only the first was won on attempt 1, giving 1/3. Level 4 was
    // too, but as a bonus level it is left out of both numbers.
    EXPECT_NE(summary.find("First-attempt wins (normal levels): 1/3 (33.3 %)"), std::string::npos) << summary;
    // Bonus levels do count here: levels 1 and 4 took one attempt, levels 2 and 3 took two.
    EXPECT_NE(summary.find("1x: 2 levels; 2x: 2 levels; most 2"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Levels retried: 2 3"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Best ball level: 3 (first at level 1)"), std::string::npos) << summary;
    // The coins are those after a level's last attempt, so level 2 shows 50 and not the 12 left by
    // its loss.
    EXPECT_NE(summary.find("Coins after level: 1: 30; 2: 50; 3: 70; 4: 99;"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Fault at level 3 attempt 1: the run did not end"), std::string::npos) << summary;
    // 4.25 is exact in binary, so printing one decimal meets a tie, which goes to the even digit
    // and gives 4.2.
    EXPECT_NE(summary.find("Run seconds: min 4.2, median 4.2"), std::string::npos) << summary;
}

// Level 1 arrives between two attempts at level 2, yet the levels come out sorted. Level 2 ends
// with three attempts, firstWon false because its first attempt was lost, and the 15 coins of its
// latest attempt.
TEST(AutoplayReport, TheTallyGathersAttemptsPerLevelInLevelOrderWhateverOrderTheyEnd) {
    AttemptTally tally;
    for (const AttemptRecord& a :
         {Attempt(2, 1, O::Loss, 5), Attempt(1, 1, O::Win, 9), Attempt(2, 2, O::Win, 12),
          Attempt(3, 1, O::Fault, 12), Attempt(2, 3, O::Win, 15)})
        tally.Add(a);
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
    // A level that was not played counts zero attempts.
    EXPECT_EQ(tally.AttemptsAt(7), 0);
    EXPECT_EQ(tally.Attempts(), 5);
    EXPECT_EQ(tally.Faults(), 1);
    EXPECT_EQ(tally.RunSeconds().size(), 4u) << "a fault's time is no run time";
}

TEST(AutoplayReport, PlotHasABarPerLevelAndBothLines) {
    const std::string svg = AutoplayPlot::Svg(Session());
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    std::size_t bars = 0;
    // Each bar carries one title, so counting titles counts bars: four for the four levels,
    // although there were six attempts. Searching on from at + 1 steps past the current match.
    for (std::size_t at = svg.find("<title>level"); at != std::string::npos;
         at = svg.find("<title>level", at + 1))
        ++bars;
    EXPECT_EQ(bars, 4u);
    EXPECT_NE(svg.find("level 2: 2 attempts"), std::string::npos);
    EXPECT_EQ(std::count(svg.begin(), svg.end(), '\n') > 10, true);
    EXPECT_NE(svg.find("#e5b422"), std::string::npos) << "the bonus level's bar";

    const std::string empty = AutoplayPlot::Svg(AttemptTally{});
    EXPECT_NE(empty.find("</svg>"), std::string::npos);
    // With no levels there is no largest value to scale by, and a division by zero would show up
    // in the coordinates as "nan" or "inf". The search covers the whole text, so a label
    // containing those letters would fail it too.
    EXPECT_EQ(empty.find("nan"), std::string::npos);
    EXPECT_EQ(empty.find("inf"), std::string::npos);
}

TEST(ProgressBar, LineShowsLevelsWinRateAndTimes) {
    // With no level finished there is neither a win rate nor a pace to project, so the line shows
    // 0 % and dashes for the time left.
    EXPECT_EQ(ProgressBar::Line(0, 10, 0, 0.0, 10),
              "[..........] 0/10 levels  won 0 %  0:00 elapsed  --:-- left");
    // Three wins in four levels make 75 %. Four levels in 60 seconds are 15 seconds each, so the
    // six remaining take 90 seconds, shown as 1:30.
    EXPECT_EQ(ProgressBar::Line(4, 10, 3, 60.0, 10),
              "[####......] 4/10 levels  won 75 %  1:00 elapsed  1:30 left");
    // 4000 seconds are 1 hour, 6 minutes and 40 seconds. The hour field appears only when it is
    // needed, and the minutes are then padded to two digits.
    EXPECT_EQ(ProgressBar::Line(10, 10, 10, 4000.0, 10),
              "[##########] 10/10 levels  won 100 %  1:06:40 elapsed  0:00 left");
}

} // namespace
