// A catalogue that makes every level unwinnable (each ball dies at the first bottle it meets): the session
// loses the first level over and over, counts every 25 losses in a row as a fault and ends after three,
// exit code 1, with the reason on the error stream and every attempt in its summary.

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/autoplay/AutoplayPlayer.h"
#include "app/autoplay/AutoplaySession.h"
#include "engine/app/App.h"
#include "engine/assets/AssetDatabase.h"
#include "tests/game/scenes/GameScenesTest.h"
#include "tests/support/ShippedAssetPatch.h"

namespace {

using AutoplayLossBoundTest = GameScenesTest;

TEST_F(AutoplayLossBoundTest, ALevelThatIsOnlyEverLostEndsTheSession) {
    const auto assets = DataDir() / "unwinnable-assets";
    std::filesystem::copy(testing_support::kShippedAssets, assets, std::filesystem::copy_options::recursive);
    std::ofstream(assets / "config" / "BallsContainer.json", std::ios::trunc)
        << testing_support::ShippedAssetWith("config/BallsContainer.json", R"({"_healthFormula": "0.001"})");
    // The shipped assets again for the tests after this one in the same process.
    struct RootRestored {
        std::filesystem::path shipped = engine::AssetDatabase::Root();
        ~RootRestored() { engine::AssetDatabase::SetRoot(shipped); }
    } restored;
    engine::AssetDatabase::SetRoot(assets);
    engine::AssetDatabase::Clear();

    AutoplayPlayer player(App().App(), {.levels = 3, .progress = false});
    int attempts = 0, losses = 0;
    player.onAttempt = [&](const AttemptRecord& a) {
        ++attempts;
        losses += a.outcome == AttemptRecord::Outcome::Loss && a.level == 1 ? 1 : 0;
        // Counted, not timed: far past the bound, the game is told to quit so that the test ends either way.
        if (attempts == 200) App().App().Quit();
    };
    std::ostringstream out, err;
    EXPECT_EQ(AutoplaySession::Run(player, {}, out, err), 1);
    EXPECT_EQ(attempts, 75) << "three faults of 25 losses each";
    EXPECT_EQ(losses, 75);
    EXPECT_NE(err.str().find("autoplay stopped: level 1 failed 3 times in a row: lost 25 times in a row"),
              std::string::npos)
        << err.str();
    EXPECT_NE(out.str().find("Autoplay: 0 levels won of 1 played"), std::string::npos) << out.str();
}

} // namespace
