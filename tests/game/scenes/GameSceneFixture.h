#pragma once
// The real game scene over a fresh data directory, for tests that play its interface through pointer
// presses: the shipped assets and the template stand-ins, restarts on the same directory, and taps on named
// interface elements.

#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Context.h"
#include "engine/ui/RectTransform.h"
#include "game/merge/MergeManager3D.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/save/SaveTestFixture.h"
#include "tests/support/TemplateStandIns.h"

class GameSceneFixture : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        engine::AssetDatabase::Clear();
        Register();
    }
    void TearDown() override {
        // The shipped assets again for whoever comes next.
        engine::AssetDatabase::Clear();
        SaveTest::TearDown();
    }
    static void Register() {
        testing_support::RegisterTemplateStandIns();
        RegisterGameScenes();
    }
    /// A fresh process on the same data directory, its templates and scenes registered; no scene loaded.
    void FreshProcess() {
        Restart();
        Register();
    }
    /// The game scene loaded as the level flow loads it, its board built.
    void LoadGameScene() {
        App().LoadScene(GameScenes::Game);
        App().StepSeconds(0.5f);
        board = engine::SceneManager::GetActiveScene().GetContext().TryResolve<MergeManager3D>();
        ASSERT_NE(board, nullptr);
    }

    engine::ui::RectTransform& RectOf(const std::string& name) {
        auto* object = App().FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<engine::ui::RectTransform>();
    }
    /// A press and release on the middle of a named interface element.
    void TapElement(const std::string& name) {
        App().Tap(RectOf(name).WorldRect().Center());
        App().Step();
    }

    MergeManager3D* board = nullptr;
};
