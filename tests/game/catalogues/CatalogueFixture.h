#pragma once
// A headless app with a fresh profile in a temporary data directory, an empty asset cache and a few small
// templates of our own, for the catalogue tests.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Prefab.h"
#include "game/save/GameSaver.h"
#include "tests/support/TestApp.h"

class CatalogueFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AssetDatabase::Clear();
        GameSaver::Unload();
        app = std::make_unique<testing_support::TestApp>();
        for (const char* name :
             {"Test/Ball", "Test/BallModel", "Test/BottleA", "Test/BottleB", "Test/BottleC",
              "Test/BottleModel0", "Test/BottleModel1", "Test/BottleModel2"})
            engine::PrefabRegistry::Register(name, [](engine::SceneObject&) {});
        for (const char* scene : {"Tests/Menu", "Tests/Game", "Tests/Bonus"})
            if (!engine::SceneRegistry::Find(scene))
                engine::SceneRegistry::Register(scene, [](engine::Scene&) {});
    }
    /// The scene fields every LevelsContainer must have, naming the scenes registered above.
    static constexpr const char* kSceneFlowFields =
        R"("_menu": "Tests/Menu", "_game": "Tests/Game", "_bonusLevels": ["Tests/Bonus"])";
    void TearDown() override {
        GameSaver::Unload();
        engine::AssetDatabase::Clear();
        app.reset();
    }

    std::unique_ptr<testing_support::TestApp> app;
    engine::CaptureLogSink log;
};
