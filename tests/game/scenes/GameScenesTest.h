#pragma once
// A headless app over a fresh profile with the game's scenes registered and the shipped assets read afresh
// before and after, for tests that load the real scenes, and what those tests do in the game scene as a
// person would: boot or load into the level, press cells and items where they show, drag between them, tap
// interface elements by name, restart the process on the same data directory.

#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/merge/Cell.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager3D.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/game/save/SaveTestFixture.h"
#include "tests/support/TemplateStandIns.h"

class GameScenesTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        engine::AssetDatabase::Clear();
        Prepare();
        if (PastTutorial()) merge_test::GivenTutorialCompleted();
    }
    void TearDown() override {
        // The shipped assets again for whoever comes next.
        engine::AssetDatabase::Clear();
        SaveTest::TearDown();
    }

    /// True for tests whose profile starts past the tutorial, so that nothing covers the scene.
    virtual bool PastTutorial() const { return false; }
    /// What every process of the test starts with: the template stand-ins and the game's scenes.
    static void Prepare() {
        testing_support::RegisterTemplateStandIns();
        RegisterGameScenes();
    }
    /// A fresh process on the same data directory, its templates and scenes registered; no scene loaded.
    void FreshProcess() {
        Restart();
        Prepare();
    }

    /// Boots as the game does (a profile at level index 0 goes straight into the level), board built.
    void BootIntoGame(float settleSeconds = 0.5f) {
        App().LoadScene(0);
        ASSERT_TRUE(App().StepUntil(
            [] { return engine::SceneManager::GetActiveScene().Path() == GameScenes::Game; }, 3.0f));
        AwaitBoard(settleSeconds);
    }
    /// The game scene loaded as the level flow loads it for a returning player, its board built.
    void LoadGameScene(float settleSeconds = 0.5f) {
        App().LoadScene(GameScenes::Game);
        AwaitBoard(settleSeconds);
    }
    void AwaitBoard(float settleSeconds = 0.5f) {
        App().StepSeconds(settleSeconds);
        board = SceneContext().TryResolve<MergeManager3D>();
        ASSERT_NE(board, nullptr) << "the game scene's board is its MergeManager3D";
        ASSERT_TRUE(board->IsInited());
    }
    static engine::Context& SceneContext() { return engine::SceneManager::GetActiveScene().GetContext(); }

    Cell& CellAt(int i) { return *board->Cells().at(static_cast<std::size_t>(i)); }
    /// Where a world point shows through the main camera, in screen pixels.
    static engine::Vec2 ScreenOf(const engine::Vec3& world) {
        const engine::Vec3 s = engine::Camera::Main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Vec2 ScreenOfCell(int i) { return ScreenOf(CellAt(i).GetTransform().Position()); }
    engine::Vec2 ScreenOfItem(int i) { return ScreenOf(CellAt(i).Item()->GetTransform().Position()); }

    engine::ui::RectTransform& RectOf(const std::string& name) {
        auto* object = App().FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<engine::ui::RectTransform>();
    }
    /// The centre of an interface element, found by its object's name among the live objects.
    engine::Vec2 ScreenOfElement(const std::string& name) {
        engine::SceneObject* object = App().FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        auto* rect = object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
        return rect ? rect->WorldRect().Center() : engine::Vec2{};
    }
    /// A press and release on the middle of a named interface element.
    void TapElement(const std::string& name) {
        App().Tap(ScreenOfElement(name));
        App().Step();
    }

    /// The scene asset's click time: presses released sooner are clicks.
    static float ClickTime() {
        return engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName)
            .GetBoard()
            .clickDuration;
    }
    /// Pressed at `from`, held past the click time and moved to `to` over a few frames, still pressed.
    void HoldAndMove(engine::Vec2 from, engine::Vec2 to) {
        App().PointerDown(from);
        App().StepSeconds(ClickTime() + 0.15f);
        for (int i = 1; i <= 6; ++i) {
            App().PointerMove(from + (to - from) * (static_cast<float>(i) / 6.0f));
            App().Step();
        }
    }
    /// A whole drag from `from` to `to`, released there, then `settleSeconds` for the flights to end.
    void Drag(engine::Vec2 from, engine::Vec2 to, float settleSeconds = 0.6f) {
        HoldAndMove(from, to);
        App().PointerUp(to);
        App().StepSeconds(settleSeconds);
    }

    MergeManager3D* board = nullptr;
};

/// The game scene played past the tutorial.
class GameScenePastTutorialTest : public GameScenesTest {
protected:
    bool PastTutorial() const override { return true; }
};
