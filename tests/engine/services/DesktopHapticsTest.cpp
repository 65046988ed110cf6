#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/services/DesktopHaptics.h"
#include "engine/services/PlatformServices.h"
#include "tests/support/TestApp.h"

using engine::DesktopHaptics;
using engine::HapticPattern;
using engine::IHaptics;

TEST(DesktopHaptics, PatternsKeepTheLibrarysNumbersAndNames) {
    const struct {
        int number;
        HapticPattern pattern;
        const char* name;
    } cases[] = {
        {0, HapticPattern::Selection, "selection"},      {1, HapticPattern::Success, "success"},
        {2, HapticPattern::Warning, "warning"},          {3, HapticPattern::Failure, "failure"},
        {4, HapticPattern::LightImpact, "light impact"}, {5, HapticPattern::MediumImpact, "medium impact"},
        {6, HapticPattern::HeavyImpact, "heavy impact"}, {7, HapticPattern::RigidImpact, "rigid impact"},
        {8, HapticPattern::SoftImpact, "soft impact"},   {9, HapticPattern::None, "none"}};
    // Number and name are checked separately, so reordering the enum fails even if the names move
    // along with it.
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.pattern), c.number) << c.name;
        EXPECT_EQ(IHaptics::PatternName(static_cast<HapticPattern>(c.number)), c.name);
    }
    // The nearest values outside the list on either side, 10 and -1, still get a name.
    EXPECT_EQ(IHaptics::PatternName(static_cast<HapticPattern>(10)), "unknown");
    EXPECT_EQ(IHaptics::PatternName(static_cast<HapticPattern>(-1)), "unknown");
}

TEST(DesktopHaptics, RecordsWhatWasFeltInOrderWithItsFrameAndLogsIt) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    engine::CaptureLogSink log;
    // The cast to a reference throws if another implementation is installed, which ends the test
    // here.
    auto& haptics = dynamic_cast<DesktopHaptics&>(engine::PlatformServices::Haptics());
    haptics.Play(HapticPattern::MediumImpact);
    app.Step(2);
    haptics.Vibrate();
    haptics.Play(HapticPattern::Success);

    ASSERT_EQ(haptics.History().size(), 3u);
    EXPECT_EQ(haptics.History()[0], (DesktopHaptics::Played{false, HapticPattern::MediumImpact, 0}));
    // A vibration has no pattern, so None is stored with it; the frame is 2 because two steps ran
    // since the first entry at 0. Patterns() below leaves this entry out.
    EXPECT_EQ(haptics.History()[1], (DesktopHaptics::Played{true, HapticPattern::None, 2}));
    EXPECT_EQ(haptics.Patterns(),
              (std::vector<HapticPattern>{HapticPattern::MediumImpact, HapticPattern::Success}));
    EXPECT_EQ(haptics.VibrationCount(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "Haptics: medium impact"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "Haptics: vibration"));

    haptics.Clear();
    EXPECT_TRUE(haptics.History().empty());
}

TEST(DesktopHaptics, KeepsOnlyTheLatestButCountsEveryVibration) {
    // Every merge, buy and break is felt: a session of hours must not hold each one.
    DesktopHaptics haptics;
    // Goes 30 past the limit, so the 30 oldest entries have to be dropped.
    const int felt = static_cast<int>(DesktopHaptics::kHistoryLimit) + 30;
    for (int i = 0; i < felt; ++i) {
        if (i % 2 == 0)
            haptics.Vibrate();
        else
            haptics.Play(HapticPattern::Warning);
    }
    ASSERT_EQ(haptics.History().size(), DesktopHaptics::kHistoryLimit);
    // Even turns vibrate, starting with 0, hence the rounding up: 5 turns would give 3 vibrations
    // (0, 2 and 4).
    EXPECT_EQ(haptics.VibrationCount(), (felt + 1) / 2) << "the count is not limited to what is kept";
    // Kept entries alternate, so half are patterns. With a limit of 8, turns 30 to 37 would
    // remain, and 31, 33, 35 and 37 are the patterns.
    EXPECT_EQ(haptics.Patterns().size(), DesktopHaptics::kHistoryLimit / 2);
    haptics.Play(HapticPattern::Success);
    EXPECT_EQ(haptics.History().back().pattern, HapticPattern::Success);
    EXPECT_EQ(haptics.History().size(), DesktopHaptics::kHistoryLimit);
}

TEST(DesktopHaptics, NoneAndNumbersOutsideTheListPlayNothing) {
    engine::CaptureLogSink log;
    DesktopHaptics haptics;
    haptics.Play(HapticPattern::None);
    // Must come before the next call: the sink keeps what it caught, and the error for 42 could
    // match this search too.
    EXPECT_FALSE(log.ContainsError("Haptics"));
    haptics.Play(static_cast<HapticPattern>(42)); // e.g. a pattern number from a config
    EXPECT_TRUE(haptics.History().empty());
    EXPECT_TRUE(log.ContainsError("pattern 42 does not exist"));
}
