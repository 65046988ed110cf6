#pragma once
// A bare track for the run's own tests: a long ground box on the Ground layer, the shipped ball catalogue
// bound in the scene, and run balls made by the BallsFabric from the shipped Ball_N templates. Built as a
// scene of its own, headless, over a fresh profile; extra objects (kill zones, walls, chests) are added by
// the test through `extras`.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/catalogues/BallsContainer.h"
#include "game/run/BallBouncer.h"
#include "game/run/BallEntity.h"
#include "game/run/BallsFabric.h"
#include "game/save/GameSaver.h"
#include "tests/game/save/SaveTestFixture.h"

namespace run_test {

class RunTrackTest : public SaveTest {
protected:
    /// Ground top at y 0, from z -20 to 80, 10 wide.
    static constexpr float kGroundStart = -20.0f;
    static constexpr float kGroundLength = 100.0f;

    std::function<void(engine::Scene&)> extras;

    void SetUp() override {
        SaveTest::SetUp();
        engine::AssetDatabase::Clear();
    }
    void TearDown() override {
        fabric.reset();
        engine::AssetDatabase::Clear();
        SaveTest::TearDown();
    }

    static engine::SceneObject& Box(engine::Scene& scene, const std::string& name, const char* layer,
                                    engine::Vec3 centre, engine::Vec3 size, bool trigger = false) {
        auto& object = scene.CreateObject(name);
        if (layer) object.SetLayer(engine::LayerMask::NameToLayer(layer));
        object.GetTransform().SetPosition(centre);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return object;
    }

    void LoadTrack() {
        engine::SceneRegistry::Register("Tests/RunTrack", [this](engine::Scene& scene) {
            balls = &engine::AssetDatabase::Get<BallsContainer>("BallsContainer");
            scene.AddInstaller(*balls);
            Box(scene, "Ground", "Ground", {0, -0.5f, kGroundStart + kGroundLength * 0.5f},
                {10, 1, kGroundLength});
            if (extras) extras(scene);
        });
        App().LoadScene("Tests/RunTrack");
        fabric = std::make_unique<BallsFabric>(*balls);
    }

    /// A run ball of `level` dropped at `position`, in the given mode.
    BallEntity& Launch(engine::Vec3 position, int level = 0, bool bounce = false) {
        BallEntity* ball = fabric->CreateBallWithDestructibleObjects(position, level);
        EXPECT_NE(ball, nullptr);
        Bouncer(*ball).SetCanBounce(bounce);
        return *ball;
    }
    static BallBouncer& Bouncer(BallEntity& ball) { return *ball.GetComponent<BallBouncer>(); }
    static engine::Vec3 Position(BallEntity& ball) { return ball.GetTransform().Position(); }

    BallsContainer* balls = nullptr;
    std::unique_ptr<BallsFabric> fabric;
};

} // namespace run_test
