// The whole game played by the autoplay player, headless with a fixed seed, from a new profile: the first
// seven levels (the tutorial's level, normal levels, the first bonus level and the level after it). After
// each level the profile on disk has the level done and the coins the game shows; the same seed and content
// give the same report twice. A level that cannot end is reported as a fault and does not hang the player.

#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/autoplay/AutoplayPlayer.h"
#include "app/autoplay/AutoplayReport.h"
#include "app/autoplay/AutoplaySession.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Files.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/save/Currency.h"
#include "game/save/GameSaver.h"
#include "game/save/SaveFileTool.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/scenes/GameScenesTest.h"

namespace {

using AutoplayTest = GameScenesTest;

/// The tutorial's level, the normal levels and the first bonus level with the level after it.
constexpr int kFirstLevels = 7;

// Compares three views after each won level: the profile decoded from disk, the game's state in
// memory and the player's own attempt record. Mismatches are gathered as texts with their level,
// so one run shows them together.
TEST_F(AutoplayTest, PlaysTheFirstLevelsFromANewProfileAndTheProfileOnDiskFollows) {
    const int levels = kFirstLevels;
    const auto& flow = engine::AssetDatabase::Get<LevelsContainer>("LevelsContainer");
    AutoplayPlayer player(App().App(), {.levels = levels, .progress = false});
    std::vector<AttemptRecord> attempts;
    player.onAttempt = [&](const AttemptRecord& a) { attempts.push_back(a); };
    std::vector<std::string> problems;
    int lastCoins = -1;
    player.onLevelFinished = [&](int done) {
        const std::string at = "after level " + std::to_string(done) + ": ";
        auto decoded = SaveFileTool::Decode();
        if (!decoded) {
            problems.push_back(at + "the profile does not load: " + decoded.error());
            return;
        }
        const auto json = nlohmann::json::parse(decoded->json);
        // The saved index is zero-based and names the level to play next, so it equals the number
        // of levels done: after level 1 it is 1.
        const int index = json["LevelProgress"]["Index"].get<int>();
        if (index != done) problems.push_back(at + "saved level index " + std::to_string(index));
        if (GameSaver::Save().LevelProgress.Index != done) problems.push_back(at + "level index in play");
        const int coins = Currency::GetValue(CurrencyType::Coins);
        // Searches the whole profile text for the number, which keeps the check free of the place
        // where the profile stores its coins.
        if (decoded->json.find(std::to_string(coins)) == std::string::npos)
            problems.push_back(at + "the coins shown (" + std::to_string(coins) + ") are not on disk");
        // Relies on the player reporting an attempt before it reports the level as finished;
        // otherwise the list could be empty here or end with an older attempt.
        const AttemptRecord& last = attempts.back();
        if (last.outcome != AttemptRecord::Outcome::Win)
            problems.push_back(at + "the last attempt did not win");
        if (last.coinsAfter != coins) problems.push_back(at + "the report's coins differ from the game's");
        if (last.coinsAfter <= last.coinsBefore) problems.push_back(at + "a won level paid nothing");
        lastCoins = coins;
    };
    ASSERT_EQ(player.Run(), 0) << player.StopReason();
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    // Starts at -1, so this also proves that the level callback ran and got as far as its last
    // line.
    EXPECT_GE(lastCoins, 0);

    ASSERT_FALSE(attempts.empty());
    EXPECT_EQ(player.Tally().Attempts(), static_cast<int>(attempts.size()));
    // Retries of a lost level add attempts but no levels, so this number is exact while the number
    // of attempts is not fixed.
    EXPECT_EQ(player.Tally().Levels().size(), static_cast<std::size_t>(levels));
    EXPECT_EQ(attempts.front().level, 1);
    EXPECT_EQ(attempts.front().attempt, 1);
    EXPECT_EQ(attempts.back().level, levels);
    for (const AttemptRecord& a : attempts) {
        // Records number levels from 1 and the container from 0: the record of level 1 is checked
        // against index 0.
        EXPECT_EQ(a.bonus, flow.IsLevelBonus(a.level - 1)) << "level " << a.level;
        EXPECT_NE(a.outcome, AttemptRecord::Outcome::Fault) << "level " << a.level << ": " << a.fault;
        EXPECT_GT(a.runSeconds, 0.5) << "level " << a.level;
        EXPECT_GE(a.bestBall, 1) << "level " << a.level << " started with a ball";
    }
    EXPECT_TRUE(std::any_of(attempts.begin(), attempts.end(), [](const AttemptRecord& a) { return a.bonus; }))
        << "the first bonus level was played";
#if __has_include("game/scenes/game/GameSceneTutorial.h")
    EXPECT_GE(attempts.front().bestBall, 2) << "level 1 is played with the tutorial's merged ball";
#endif
}

TEST_F(AutoplayTest, TheSameSeedAndContentGiveTheSameReportTwice) {
    // Plays the same levels twice and compares the reports as text, so a difference in any column
    // of any attempt fails the test.
    const int levels = kFirstLevels;
    std::vector<std::string> reports;
    for (int session = 0; session < 2; ++session) {
        if (session > 0) {
            // A new player on a fresh directory, the same seed.
            GameSaver::Unload();
            std::error_code ec;
            // With the error code this does not throw; creating the directory on the next line
            // does throw on failure, so the session cannot start without its folder.
            std::filesystem::remove_all(DataDir(), ec);
            std::filesystem::create_directories(DataDir());
            FreshProcess();
        }
        AutoplayPlayer player(App().App(), {.levels = levels, .progress = false});
        std::vector<AttemptRecord> attempts;
        player.onAttempt = [&](const AttemptRecord& a) { attempts.push_back(a); };
        ASSERT_EQ(player.Run(), 0) << player.StopReason();
        reports.push_back(AutoplayReport::Csv(attempts));
    }
    EXPECT_EQ(reports[0], reports[1]);
    // The header line and at least one row for each of the seven levels make eight line ends or
    // more. This keeps two equal but empty reports from passing.
    EXPECT_GT(std::count(reports[0].begin(), reports[0].end(), '\n'), levels);
}

TEST_F(AutoplayTest, BothStylesReportWhatArrivesAndTheSummarySumsUpLossesNoveltyAndIdleCoins) {
    for (const PlayStyle style : {PlayStyle::Casual, PlayStyle::Strong}) {
        const std::string name = PlayStyleName::Of(style);
        // The first style plays on the fixture's new profile. The next one needs a reset, or it
        // would start after the levels already won.
        if (style != PlayStyle::Casual) {
            GameSaver::Unload();
            std::error_code ec;
            std::filesystem::remove_all(DataDir(), ec);
            std::filesystem::create_directories(DataDir());
            FreshProcess();
        }
        // Lies beside the data directory and not in it, and carries the style's name, so the reset
        // for the next style does not delete it and the two reports do not overwrite each other.
        const std::string report = (DataDir().parent_path() / (name + ".csv")).string();
        AutoplayPlayer player(App().App(), {.levels = kFirstLevels, .progress = false, .style = style});
        std::ostringstream out, err;
        ASSERT_EQ(AutoplaySession::Run(player, {.report = report, .plot = ""}, out, err), 0) << err.str();
        auto csv = engine::Files::ReadAll(report);
        ASSERT_TRUE(csv) << csv.error();
        // The checks below run on a tally rebuilt from the file, so they cover the writing and the
        // reading of the report as well as the play.
        auto tally = AutoplayReport::TallyOfCsv(*csv);
        ASSERT_TRUE(tally) << tally.error();
        const auto& levels = tally->Levels();
        // Stops the test here on a wrong count, because the first level's entry is indexed next.
        ASSERT_EQ(levels.size(), static_cast<std::size_t>(kFirstLevels)) << name;
        // The tutorial's merged ball and the first bottles of both kinds stand at the first level.
        for (const char* first : {"ball 2", "bottle 1", "kind Bottle", "kind Flask"})
            EXPECT_NE(levels[0].arrivals.find(first), std::string::npos)
                << name << ": " << levels[0].arrivals;
        // Counts levels that brought a ball, not balls: a level with two new ones still adds 1.
        // Level 1 already counts through "ball 2", so at least two of the other six must bring one
        // as well.
        int newBalls = 0;
        for (const auto& level : levels)
            newBalls += level.arrivals.find("ball ") != std::string::npos ? 1 : 0;
        EXPECT_GE(newBalls, 3) << name << ": a new best ball every few of the first levels";
        const std::string summary = out.str();
        EXPECT_NE(summary.find("First-attempt losses per 50 levels (normal levels): 1-50: "),
                  std::string::npos)
            << summary;
        EXPECT_NE(summary.find("/6 ("), std::string::npos) << name << ": six normal levels in the window";
        EXPECT_NE(summary.find("Longest novelty gap: "), std::string::npos) << summary;
        EXPECT_NE(summary.find("Longest idle-coin run (coins over 5 x the ball on sale): "),
                  std::string::npos)
            << summary;
        // The session prints its lines on profile saves after the summary, and these cannot be
        // rebuilt from the report, so the text is cut where they begin. If that heading were
        // absent, the whole output would be compared.
        EXPECT_EQ(summary.substr(0, summary.find("Profile saves")), AutoplayReport::Summary(*tally))
            << name << ": the report read back sums up as the session did";
    }
}

TEST_F(AutoplayTest, AnAttemptThatOutlastsItsBoundIsAFaultAndTheSessionEnds) {
    // Four seconds of game time hold the boot and the board work but never a whole run.
    AutoplayPlayer player(App().App(),
                          {.levels = 1, .attemptSeconds = 4.0, .faultsInARow = 2, .progress = false});
    std::vector<AttemptRecord> attempts;
    player.onAttempt = [&](const AttemptRecord& a) { attempts.push_back(a); };
    // With two faults in a row allowed, the second one ends the session with code 1 even though
    // the level was not won.
    EXPECT_EQ(player.Run(), 1);
    ASSERT_EQ(attempts.size(), 2u);
    for (const AttemptRecord& a : attempts) {
        EXPECT_EQ(a.outcome, AttemptRecord::Outcome::Fault);
        EXPECT_EQ(a.level, 1);
        EXPECT_FALSE(a.fault.empty());
    }
    // The fault is tried again as the next attempt at the same level, so the level stays 1 while
    // the attempt number goes up.
    EXPECT_EQ(attempts[1].attempt, 2);
    EXPECT_NE(player.StopReason().find("level 1 failed 2 times in a row"), std::string::npos)
        << player.StopReason();
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 0) << "no level was won";
}

TEST_F(AutoplayTest, TheSessionWritesEachAttemptsRowAsItEndsAndTheWholeReportAtTheEnd) {
    const std::string report = (DataDir() / "session.csv").string();
    AutoplayPlayer player(App().App(), {.levels = 2, .progress = false});
    // The header constant has no line end of its own, while the rows end with theirs, so header
    // and rows can simply be joined.
    const std::string header = std::string(AutoplayReport::CsvHeader) + "\n";
    std::string rows;
    std::vector<std::string> behind;
    // The session must keep calling the callback set here although it has its own work to do on
    // each attempt.
    player.onAttempt = [&](const AttemptRecord& a) {
        // Called before the session's own writer: the part file holds every attempt before this one.
        auto part = engine::Files::ReadAll(report + ".part");
        // At the first attempt the part file must hold the header alone, at the second the header
        // and one row. An unreadable part file counts as behind too.
        if (!part || *part != header + rows) behind.push_back("level " + std::to_string(a.level));
        // Added only after the comparison, since this attempt's row is not expected in the part
        // file yet. Building it with the report's own row function lets the finished file be
        // compared byte for byte.
        rows += AutoplayReport::CsvRow(a);
    };
    std::ostringstream out, err;
    ASSERT_EQ(AutoplaySession::Run(player, {.report = report, .plot = ""}, out, err), 0) << err.str();
    EXPECT_TRUE(behind.empty()) << "rows not yet written when the next attempt ended: "
                                << ::testing::PrintToString(behind);
    // One row for each of the two levels, and more if a level had to be played again.
    EXPECT_GE(std::count(rows.begin(), rows.end(), '\n'), 2);
    // The part file exists only during the session; at the end the report under its final name
    // takes its place.
    EXPECT_FALSE(std::filesystem::exists(report + ".part"));
    auto written = engine::Files::ReadAll(report);
    ASSERT_TRUE(written) << written.error();
    EXPECT_EQ(*written, header + rows);
    EXPECT_NE(out.str().find("Autoplay: 2 levels won of 2 played"), std::string::npos) << out.str();
}

TEST_F(AutoplayTest, AReportThatCannotBeWrittenFailsTheSessionButItsSummaryIsPrinted) {
    // A file where the report's folder should be: nothing can be created below it.
    const auto blocker = DataDir() / "not-a-folder";
    ASSERT_TRUE(engine::Files::WriteAtomic(blocker, "x"));
    const std::string report = (blocker / "r.csv").string();
    AutoplayPlayer player(App().App(), {.levels = 1, .progress = false});
    std::ostringstream out, err;
    // The code is 1 although the level was won: the result covers the report as well as the play,
    // and a report that cannot be written does not stop the play.
    EXPECT_EQ(AutoplaySession::Run(player, {.report = report, .plot = ""}, out, err), 1);
    EXPECT_NE(err.str().find("--report " + report + ": cannot write " + report + ".part"), std::string::npos)
        << err.str();
    EXPECT_NE(out.str().find("Autoplay: 1 levels won of 1 played"), std::string::npos) << out.str();
}

// A disk that refuses every write while the session plays: the game goes on in memory, but a session whose
// progress is not on disk says so and fails; one that recovered before the end still counts its failures.
TEST_F(AutoplayTest, FailedWritesOfTheProfileAreCountedInTheSummaryAndFailTheSession) {
    // Loads the profile and gets its first write to disk before the layer is replaced, so the
    // refusals counted below belong to the session.
    GameSaver::Save();
    GameSaver::Flush();
    struct Case {
        const char* name;
        bool recovers;
    };
    for (const Case& c : {Case{"the disk stays full", false}, Case{"the disk is full for a while", true}}) {
        SCOPED_TRACE(c.name);
        int refused = 0;
        GameSaver::SetFileLayer([&refused, &c](const std::filesystem::path& path, const std::string& bytes) {
            // The full disk refuses each write. The recovering one refuses the first three and
            // passes the fourth and later ones to the normal file writing.
            if (!c.recovers || refused < 3) {
                ++refused;
                return engine::Status::Fail("No space left on device");
            }
            return GameSaver::WriteWholeFile(path, bytes);
        });
        AutoplayPlayer player(App().App(), {.levels = 1, .progress = false});
        std::ostringstream out, err;
        const int code = AutoplaySession::Run(player, {}, out, err);
        // The layer refers to the counter and the case of this loop pass, so it must be removed
        // before they end.
        GameSaver::SetFileLayer(nullptr);
        // Both cases fail: a disk that recovered in time still had writes refused, and the session
        // reports that through its code.
        EXPECT_EQ(code, 1);
        EXPECT_NE(out.str().find("Autoplay: 1 levels won of 1 played"), std::string::npos) << out.str();
        EXPECT_NE(out.str().find(" failed writes\n"), std::string::npos) << out.str();
        // The check above would also match "0 failed writes", so this one makes sure the printed
        // count is not zero.
        EXPECT_EQ(out.str().find(", 0 failed"), std::string::npos) << out.str();
        EXPECT_NE(err.str().find("writes of the profile failed"), std::string::npos) << err.str();
        // Compares two truths: the message must appear when the disk stayed full and must be
        // absent when the kept changes were written after all.
        EXPECT_EQ(err.str().find("is not on disk") != std::string::npos, !c.recovers) << err.str();
    }
}

} // namespace
