// A run replays from its seed: two fresh installations with the same seed, given the same pointer presses,
// end their level with the same outcome (balls launched, objects broken, coins, frames to the outcome).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/FindObjects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/Context.h"
#include "engine/ui/RectTransform.h"
#include "game/run/BallsManager.h"
#include "game/run/DestructibleObject.h"
#include "game/run/EndLevelHandler.h"
#include "game/save/Currency.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/support/TemplateStandIns.h"
#include "tests/support/TestApp.h"

namespace {

// What two runs are compared by. A field left out of Hash would not take part in the comparison,
// so a new one has to be added there as well.
struct Outcome {
    int balls = 0;
    int broken = 0;
    int coins = 0;
    long frames = 0;
    int index = 0;
    std::size_t Hash() const {
        std::size_t h = 1469598103934665603ull;
        // Each value is mixed into the result of those before it, so the order of the fields
        // matters and two swapped values normally give another hash.
        for (long v : {static_cast<long>(balls), static_cast<long>(broken), static_cast<long>(coins), frames,
                       static_cast<long>(index)})
            h = (h ^ std::hash<long>{}(v)) * 1099511628211ull;
        return h;
    }
};

/// A fresh installation with `seed`: a board of three balls, start pressed where it shows, played to the
/// level's outcome.
Outcome Play(std::uint64_t seed) {
    // mkdtemp writes the unique name over the six X characters in place, so it needs the string's
    // own writable buffer.
    std::string dir = (std::filesystem::temp_directory_path() / "shatterlane-determinism-XXXXXX").string();
    EXPECT_NE(mkdtemp(dir.data()), nullptr);
    // Save data and settings are static and would carry over from the previous run, so they are
    // reset before the app starts.
    GameSaver::Unload();
    GameSaver::SetSettings(std::nullopt);
    Outcome out;
    {
        // The app lives in this inner scope so that it is gone before the save is unloaded and its
        // directory removed.
        testing_support::TestAppOptions options;
        options.seed = seed;
        options.dataDir = dir;
        testing_support::TestApp app(options);
        testing_support::RegisterTemplateStandIns();
        RegisterGameScenes();
        merge_test::GivenBoardProfile({1, 0, 2, 1});
        app.LoadScene(GameScenes::Game);
        app.StepSeconds(0.5f);
        auto* start = app.FindObject("Start Button");
        EXPECT_NE(start, nullptr);
        app.Tap(start->GetComponent<engine::ui::RectTransform>()->WorldRect().Center());
        app.Step();
        auto& manager = engine::SceneManager::GetActiveScene().GetContext().Resolve<BallsManager>();
        out.balls = static_cast<int>(manager.Balls().size());
        bool ended = false;
        // Broken objects are counted inside the handler, at the moment the level ends. The handler
        // refers to local variables, which is why it is unsubscribed by token before they go out
        // of scope.
        const auto token = EndLevelHandler::onLevelEnded.SubscribeUnowned([&] {
            ended = true;
            for (auto* object : engine::FindObjectsOfType<DestructibleObject>())
                out.broken += object->IsDestructed() ? 1 : 0;
        });
        EXPECT_TRUE(app.StepUntil([&] { return ended; }, 60.0f));
        EndLevelHandler::onLevelEnded.Unsubscribe(token);
        // One more frame passes before the frame count, coins and level index are read.
        app.Step();
        out.frames = engine::Time::frameCount;
        out.coins = Currency::GetValue(CurrencyType::Coins);
        out.index = GameSaver::Save().LevelProgress.Index;
    }
    GameSaver::Unload();
    std::filesystem::remove_all(dir);
    return out;
}

TEST(RunDeterminism, TheSameSeedAndPressesGiveTheSameOutcome) {
    const Outcome a = Play(42);
    const Outcome b = Play(42);
    // Guards against two runs that agree only because nothing was hit.
    EXPECT_GT(a.broken, 0);
    EXPECT_EQ(a.balls, 4);
    EXPECT_EQ(a.Hash(), b.Hash()) << "broken " << a.broken << "/" << b.broken << ", coins " << a.coins << "/"
                                  << b.coins << ", frames " << a.frames << "/" << b.frames;
}

} // namespace
