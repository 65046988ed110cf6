#pragma once
// A headless app over a fresh profile with the game's scenes registered and the shipped assets read afresh
// before and after, for tests that load the real scenes.

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/save/SaveTestFixture.h"
#include "tests/support/TemplateStandIns.h"

class GameScenesTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        engine::AssetDatabase::Clear();
        testing_support::RegisterTemplateStandIns();
        RegisterGameScenes();
    }
    void TearDown() override {
        // The shipped assets again for whoever comes next.
        engine::AssetDatabase::Clear();
        SaveTest::TearDown();
    }
};
