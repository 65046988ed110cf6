#pragma once
// The real game scene played through pointer presses, up to and through a run: boots a profile into the
// level, drags balls on the board, presses the start button where it shows, and steps until the level's
// outcome. Shared by the whole-level, lost-level and determinism tests.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FindObjects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/merge/Cell.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager3D.h"
#include "game/run/BallsManager.h"
#include "game/run/EndLevelHandler.h"
#include "game/scenes/GameSceneConfig.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/game/save/SaveTestFixture.h"
#include "tests/support/TemplateStandIns.h"

namespace run_scene_test {

class GameRunTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        engine::AssetDatabase::Clear();
        testing_support::RegisterTemplateStandIns();
        RegisterGameScenes();
    }
    void TearDown() override {
        engine::AssetDatabase::Clear();
        SaveTest::TearDown();
    }

    /// Boots as the game does (a profile at level index 0 goes straight into the level).
    void BootIntoGame() {
        App().LoadScene(0);
        ASSERT_TRUE(App().StepUntil(
            [] { return engine::SceneManager::GetActiveScene().Path() == GameScenes::Game; }, 3.0f));
        AwaitBoard();
    }
    void AwaitBoard() {
        App().StepSeconds(0.5f);
        board = engine::SceneManager::GetActiveScene().GetContext().TryResolve<MergeManager3D>();
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(board->IsInited());
    }
    static engine::Context& SceneContext() { return engine::SceneManager::GetActiveScene().GetContext(); }
    static BallsManager& Manager() { return SceneContext().Resolve<BallsManager>(); }
    static EndLevelHandler& EndHandler() { return *engine::FindObjectOfType<EndLevelHandler>(); }

    Cell& CellAt(int i) { return *board->Cells().at(static_cast<std::size_t>(i)); }
    static engine::Vec2 ScreenOf(const engine::Vec3& world) {
        const engine::Vec3 s = engine::Camera::Main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Vec2 ScreenOfItem(int i) { return ScreenOf(CellAt(i).Item()->GetTransform().Position()); }
    /// The centre of an interface element, found by its object's name among the live objects.
    engine::Vec2 ScreenOfElement(const std::string& name) {
        engine::SceneObject* object = App().FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        if (!object) return {};
        return object->GetComponent<engine::ui::RectTransform>()->WorldRect().Center();
    }
    bool Shown(const std::string& name) {
        engine::SceneObject* object = App().FindObject(name);
        return object && object->ActiveInHierarchy();
    }

    /// Pressed, held past the click time, moved in a few frames and released: a whole drag.
    void DragItem(int from, int to) {
        const float click =
            engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName).GetBoard().clickDuration;
        const engine::Vec2 a = ScreenOfItem(from);
        const engine::Vec2 b = ScreenOf(CellAt(to).GetTransform().Position());
        App().PointerDown(a);
        App().StepSeconds(click + 0.15f);
        for (int i = 1; i <= 6; ++i) {
            App().PointerMove(a + (b - a) * (static_cast<float>(i) / 6.0f));
            App().Step();
        }
        App().PointerUp(b);
        App().StepSeconds(0.6f);
    }

    void PressStart() {
        App().Tap(ScreenOfElement("Start Button"));
        App().Step();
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

    MergeManager3D* board = nullptr;
};

} // namespace run_scene_test
