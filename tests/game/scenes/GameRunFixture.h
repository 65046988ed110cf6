#pragma once
// The real game scene played through pointer presses, up to and through a run: boots a profile into the
// level, drags balls on the board, presses the start button where it shows, and steps until the level's
// outcome. Shared by the whole-level, lost-level and determinism tests.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/run/BallsManager.h"
#include "game/run/EndLevelHandler.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/game/scenes/GameScenesTest.h"

namespace run_scene_test {

class GameRunTest : public GameScenesTest {
protected:
    static BallsManager& Manager() { return SceneContext().Resolve<BallsManager>(); }
    static EndLevelHandler& EndHandler() { return *engine::FindObjectOfType<EndLevelHandler>(); }

    bool Shown(const std::string& name) {
        engine::SceneObject* object = App().FindObject(name);
        return object && object->ActiveInHierarchy();
    }

    /// A whole drag of the item in cell `from` onto cell `to`.
    void DragItem(int from, int to) { Drag(ScreenOfItem(from), ScreenOfCell(to)); }

public:
    /// Bottles that end any ball on its first hit, so that no ball reaches a chest and the level is lost
    /// (open to the offscreen tests of the lost level too).
    static void GivenBottlesThatEndEveryBall() {
        auto bottles = nlohmann::json::parse(
            *engine::Files::ReadAll(engine::AssetDatabase::Root() / "config/DestructibleObjectsConfig.json"));
        bottles["_damageFormula"] = "100000";
        engine::AssetDatabase::LoadFromText<DestructibleObjectsConfig>("DestructibleObjectsConfig",
                                                                       bottles.dump());
    }

protected:
    void PressStart() {
        App().Tap(ScreenOfElement("Start Button"));
        App().Step();
    }
    /// After a won level: the win window's next-level button pressed, then the next level's board built.
    void PressNextAndAwaitTheNextBoard() {
        App().StepSeconds(0.5f);
        App().Tap(ScreenOfElement("Next Button"));
        ASSERT_TRUE(App().StepUntil(
            [] {
                return engine::FindObjectOfType<EndLevelHandler>() && !EndHandler().IsEnded() &&
                       !Manager().IsStarted();
            },
            3.0f));
        AwaitBoard();
    }
    /// Steps until the level is over and its outcome applied (a lost level's reload done); the frames it
    /// took from here.
    long PlayToOutcome(float maxSeconds = 60.0f) {
        const long start = engine::Time::frameCount;
        bool ended = false;
        const auto token = EndLevelHandler::onLevelEnded.SubscribeUnowned([&ended] { ended = true; });
        EXPECT_TRUE(App().StepUntil([&ended] { return ended; }, maxSeconds));
        EndLevelHandler::onLevelEnded.Unsubscribe(token);
        App().Step(2);
        return engine::Time::frameCount - start;
    }

    std::vector<std::string> AnalyticsLines() const {
        std::vector<std::string> out;
        auto text = engine::Files::ReadAll(DataDir() / "analytics.jsonl");
        if (!text) return out;
        std::size_t at = 0;
        while (at < text->size()) {
            const std::size_t end = text->find('\n', at);
            out.push_back(text->substr(at, end == std::string::npos ? std::string::npos : end - at));
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return out;
    }
    int CountAnalytics(const std::string& word) const {
        int n = 0;
        for (const auto& line : AnalyticsLines())
            if (line.find(word) != std::string::npos) ++n;
        return n;
    }
};

} // namespace run_scene_test
