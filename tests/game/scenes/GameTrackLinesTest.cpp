// The track of the real game scene: the lines the generator fills under the board's columns, the finish and
// the chests behind them, the lines kept in the profile across a replay, and bottles broken by a test body
// that passes through their trigger volume as a ball would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FindObjects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/run/DestructibleObject.h"
#include "game/run/DestructibleObjectsGenerator.h"
#include "game/run/LevelLine.h"
#include "game/run/LinePlanner.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameSceneConfig.h"
#include "game/scenes/GameSceneLines.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/save/SaveTestFixture.h"
#include "tests/support/TemplateStandIns.h"

using engine::Vec3;

namespace {

/// Stands in for a ball: on entering a breakable object's trigger it deals one hit and keeps what came back.
class TestHitter : public engine::Component {
public:
    float damage = 1;
    float force = 1;
    int hits = 0;
    int breaks = 0;
    float returned = 0;

protected:
    void OnTriggerEnter(engine::Collider& other) override {
        auto* object = other.GetObject().GetComponentInParent<DestructibleObject>();
        if (!object) return;
        ++hits;
        float back = -1;
        const Vec3 velocity = GetComponent<engine::Rigidbody>()->Velocity();
        if (object->TryDestruct(GetTransform().Position(), force, glm::length(velocity), damage, back))
            ++breaks;
        returned += back;
    }
};

class GameTrackLinesTest : public SaveTest {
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

    /// Loads the game scene and waits until every line stands.
    void LoadGame() {
        App().LoadScene(GameScenes::Game);
        App().Step();
        ASSERT_TRUE(App().StepUntil([] { return Generator().SpawningLines() == 0; }, 2.0f));
    }
    static DestructibleObjectsGenerator& Generator() {
        auto* root = engine::FindObjectByName(GameSceneLines::kRootName);
        if (!root) throw std::runtime_error("no level lines");
        return *root->GetComponent<DestructibleObjectsGenerator>();
    }
    static std::vector<LevelLine*> Lines() {
        std::vector<LevelLine*> lines;
        for (const auto& line : Generator().GetConfig().lines)
            lines.push_back(line.Get());
        return lines;
    }
    static std::vector<DestructibleObject*> ObjectsOf(const LevelLine& line) {
        std::vector<DestructibleObject*> objects;
        for (std::size_t i = 0; i < line.GetObject().ChildCount(); ++i)
            if (auto* o = line.GetObject().Child(i).GetComponent<DestructibleObject>()) objects.push_back(o);
        return objects;
    }
    static const LevelData& Level() {
        return engine::AssetDatabase::Get<LevelsContainer>("LevelsContainer").GetLevelConfig();
    }
    static std::vector<std::vector<int>> SavedLevels() {
        std::vector<std::vector<int>> out;
        for (int i = 0; auto* line = Level().GetSavedLine(i); ++i) {
            out.emplace_back();
            for (const auto& entry : *line)
                out.back().push_back(entry.Level);
        }
        return out;
    }

    /// A sphere on the Ball layer, at `from`, flying at `velocity` without gravity.
    TestHitter& Shoot(const Vec3& from, const Vec3& velocity, float damage) {
        auto& object = engine::SceneManager::GetActiveScene().CreateObject("Test Ball");
        object.SetLayer(engine::LayerMask::NameToLayer("Ball"));
        object.GetTransform().SetPosition(from);
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        object.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
        auto& hitter = object.AddComponent<TestHitter>();
        hitter.damage = damage;
        body.SetVelocity(velocity);
        return hitter;
    }
};

} // namespace

TEST_F(GameTrackLinesTest, EveryLaneFillsWithItsSavedLineAndTheFinishAndChestsStandBehind) {
    LoadGame();
    const auto& lines = engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName).GetLines();
    const int count = Level().ObjectsCountAtLine();
    ASSERT_EQ(Lines().size(), 4u) << "one line under each board column";
    const auto saved = SavedLevels();
    ASSERT_EQ(saved.size(), 4u) << "every line is in the profile once generated";
    for (std::size_t l = 0; l < Lines().size(); ++l) {
        LevelLine& line = *Lines()[l];
        const auto objects = ObjectsOf(line);
        ASSERT_EQ(objects.size(), static_cast<std::size_t>(count)) << "line " << l;
        auto& entries = *Level().GetSavedLine(static_cast<int>(l));
        for (int i = 0; i < count; ++i) {
            const Vec3 p = objects[static_cast<std::size_t>(i)]->GetTransform().Position();
            EXPECT_FLOAT_EQ(p.x, line.GetTransform().Position().x);
            EXPECT_FLOAT_EQ(p.z, LinePlanner::ObjectZ(lines.startZ, lines.step, i));
            // Built from the profile's own entry, even after later lines grew the list of lines.
            EXPECT_TRUE(
                objects[static_cast<std::size_t>(i)]->IsBuiltFrom(entries[static_cast<std::size_t>(i)]));
            EXPECT_TRUE(objects[static_cast<std::size_t>(i)]->IsInited());
        }
        ASSERT_NE(line.Chest(), nullptr);
        EXPECT_FLOAT_EQ(line.Chest()->GetTransform().Position().z,
                        LinePlanner::FinishZ(lines.startZ, lines.step, count, lines.finishOffset) +
                            lines.chestOffsetZ);
        EXPECT_FLOAT_EQ(line.Chest()->GetTransform().Position().x, line.GetTransform().Position().x);
    }
    EXPECT_FLOAT_EQ(engine::FindObjectByName("Finish Line")->GetTransform().Position().z,
                    LinePlanner::FinishZ(lines.startZ, lines.step, count, lines.finishOffset));
}

TEST_F(GameTrackLinesTest, AReplayShowsTheSameLines) {
    LoadGame();
    const auto first = SavedLevels();
    std::vector<std::vector<int>> built;
    for (auto* line : Lines()) {
        built.emplace_back();
        for (auto* o : ObjectsOf(*line))
            built.back().push_back(o->Data().Level);
    }
    EXPECT_EQ(built, first);
    LoadGame();
    EXPECT_EQ(SavedLevels(), first);
    for (std::size_t l = 0; l < Lines().size(); ++l) {
        std::vector<int> again;
        for (auto* o : ObjectsOf(*Lines()[l]))
            again.push_back(o->Data().Level);
        EXPECT_EQ(again, first[l]);
    }
}

TEST_F(GameTrackLinesTest, ABodyThroughABottlesTriggerHitsItAndTwoInOneStepBreakItOnce) {
    LoadGame();
    DestructibleObject& bottle = *ObjectsOf(*Lines()[0]).front();
    const auto& catalogue =
        engine::AssetDatabase::Get<DestructibleObjectsConfig>("DestructibleObjectsConfig");
    const float health = catalogue.GetHealth(bottle.Level());
    const Vec3 at = bottle.GetTransform().Position();
    int damaged = 0, destructed = 0, parts = 0;
    bottle.onDamaged.SubscribeUnowned([&] { ++damaged; });
    bottle.onDestructed.SubscribeUnowned([&] { ++destructed; });
    bottle.onDestructedParts.SubscribeUnowned(
        [&](const std::vector<DestructedPart>& p) { parts += static_cast<int>(p.size()); });

    // A hit below the health: damaged, not broken, and the bottle's returned damage comes back.
    TestHitter& weak = Shoot(at + Vec3(0, 0.5f, -2), {0, 0, 10}, health * 0.5f);
    App().StepSeconds(0.4f);
    EXPECT_EQ(weak.hits, 1);
    EXPECT_EQ(weak.breaks, 0);
    EXPECT_FLOAT_EQ(weak.returned, catalogue.GetDamage(bottle.Level()));
    EXPECT_EQ(damaged, 1);
    EXPECT_FALSE(bottle.IsDestructed());

    // Two bodies side by side reach the trigger in the same step: one breaks it, the other meets glass.
    TestHitter& a = Shoot(at + Vec3(-0.1f, 0.5f, -2), {0, 0, 10}, health);
    TestHitter& b = Shoot(at + Vec3(0.1f, 0.5f, -2), {0, 0, 10}, health);
    App().StepSeconds(0.4f);
    EXPECT_GE(a.hits + b.hits, 1);
    EXPECT_EQ(a.breaks + b.breaks, 1);
    // A contact gathered in that step before the trigger went off still reaches TryDestruct: broken glass
    // neither breaks again nor hurts.
    float back = -1;
    EXPECT_FALSE(bottle.TryDestruct(at, 1, 10, health, back));
    EXPECT_EQ(back, 0);
    EXPECT_EQ(destructed, 1);
    EXPECT_EQ(damaged, 1) << "the breaking hit raises no onDamaged";
    EXPECT_GE(parts, 8);
    EXPECT_LE(parts, 12);
    EXPECT_TRUE(bottle.IsDestructed());
}
