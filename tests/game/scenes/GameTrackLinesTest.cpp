// The track of the real game scene: the lines the generator fills under the board's columns, the finish and
// the chests behind them, the lines kept in the profile across a replay, and bottles broken by a test body
// that passes through their trigger volume as a ball would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gearbox/HealthSystem/HealthBarView.h"
#include "Gearbox/HealthSystem/HealthComponent.h"
#include "Gearbox/UserInterfaceManager/TextEffect.h"
#include "Gearbox/Utilities/TextFormatter.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioServer.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/DesktopHaptics.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/merge/Cell.h"
#include "game/merge/CellsConfig.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager3D.h"
#include "game/run/DestructedPartsRemover.h"
#include "game/run/DestructibleObject.h"
#include "game/run/DestructibleObjectsFabric.h"
#include "game/run/DestructibleObjectsGenerator.h"
#include "game/run/DestructionReward.h"
#include "game/run/LevelLine.h"
#include "game/run/LinePlanner.h"
#include "game/run/PunchOnDestructibleObjectDamage.h"
#include "game/save/Currency.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/bonus/BonusSceneConfig.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/game/GameSceneLines.h"
#include "game/scenes/templates/breakable/ShatterConfig.h"
#include "game/services/sounds/SoundsContainer.h"
#include "tests/game/scenes/GameScenesTest.h"
#include "tests/support/TemplateStandIns.h"
#include "tests/support/TestApp.h"
#include <functional>

using engine::Vec3;

namespace {

/// Stands in for a ball: on entering a breakable object's trigger it deals one hit and keeps what came back.
class TestHitter : public engine::Component {
public:
    // Handed to TryDestruct as it stands. Shoot overwrites this default with its own argument.
    float damage = 1;
    float force = 1;
    // Counts trigger entries that met a DestructibleObject, whether or not the object broke, so
    // hits minus breaks is the number of blows it survived or that came too late.
    int hits = 0;
    int breaks = 0;
    // Sum of the damage handed back over all hits. After a single hit it equals that hit's
    // returned damage.
    float returned = 0;

protected:
    // Needs a Rigidbody on the same object, because the impact speed is read from it; Shoot adds
    // the body before this component. An object that breaks can leave the trigger before a second
    // hitter enters, so a hitter may fly through with no hit at all.
    void OnTriggerEnter(engine::Collider& other) override {
        // The collider may sit on a child of the breakable object, so the search climbs the
        // parents. Triggers that belong to nothing breakable are passed over and not counted.
        auto* object = other.GetObject().GetComponentInParent<DestructibleObject>();
        if (!object) return;
        ++hits;
        // Starts at -1 so that a TryDestruct which leaves the value unwritten shows up: the sum
        // would come out 1 too low instead of looking like a hit that hurt nobody.
        float back = -1;
        const Vec3 velocity = GetComponent<engine::Rigidbody>()->Velocity();
        if (object->TryDestruct(GetTransform().Position(), force, glm::length(velocity), damage, back))
            ++breaks;
        returned += back;
    }
};

// Fixture for the game scene's track. Its lookups go to the active scene or the asset database on
// every call and cache nothing, so they stay valid after a second LoadGame; pointers a test took
// from them before that load do not belong to the new scene.
class GameTrackLinesTest : public GameScenesTest {
protected:
    /// Loads the game scene and waits until every line stands.
    void LoadGame() {
        App().LoadScene(GameScenes::Game);
        // A frame runs before the wait because the condition calls Generator(), which throws when
        // the scene has no root for the lines.
        App().Step();
        // A failed ASSERT ends this helper alone and the calling test runs on, so a timeout is
        // reported here and may be followed by further failures in the test body.
        ASSERT_TRUE(App().StepUntil([] { return Generator().SpawningLines() == 0; }, 2.0f));
    }
    static DestructibleObjectsGenerator& Generator() {
        auto* root = engine::FindObjectByName(GameSceneLines::kRootName);
        // Throwing turns a missing root into a readable test failure instead of a null dereference
        // on the next line.
        if (!root) throw std::runtime_error("no level lines");
        return *root->GetComponent<DestructibleObjectsGenerator>();
    }
    // The order is that of the generator's configuration. Tests use the index in this list as the
    // index of the saved line too, so the two orders have to agree.
    static std::vector<LevelLine*> Lines() {
        std::vector<LevelLine*> lines;
        for (const auto& line : Generator().GetConfig().lines)
            lines.push_back(line.Get());
        return lines;
    }
    // Looks at direct children only and skips those without the component. Child order serves as
    // slot order, which holds while no slot is empty; once a collected gift is left out, later
    // objects move down one index and their position has to be compared instead.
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
            // The row is added before its entries are read, so an empty saved line still takes its
            // place and the indices after it stay right.
            out.emplace_back();
            for (const auto& entry : *line)
                out.back().push_back(entry.Level);
        }
        return out;
    }

    /// The floating texts showing now.
    static std::vector<std::string> FloatingTexts() {
        std::vector<std::string> out;
        // Effects that are no longer showing can still exist as inactive objects, so activity in
        // the hierarchy decides what counts, not existence.
        for (auto* effect : testing_support::FindObjectsOfType<Gearbox::UserInterfaceManager::TextEffect>())
            if (effect->GetObject().ActiveInHierarchy() && effect->GetConfig().text)
                out.push_back(effect->GetConfig().text->GetText());
        return out;
    }
    // Counts by clip name over the server's history, so a test that expects an exact number calls
    // ClearHistory first. Places that shared one clip would be counted together.
    static int Played(SoundPlace place) {
        const auto& sound = engine::AssetDatabase::Get<SoundsContainer>("SoundsContainer").GetSound(place);
        return engine::AudioSystem::Current().NullServer()->PlayCount(sound.Clip->Name());
    }
    static engine::DesktopHaptics& Haptics() {
        // A cast to a reference throws std::bad_cast when another haptics service is installed, so
        // a wrong setup fails at once.
        return dynamic_cast<engine::DesktopHaptics&>(engine::PlatformServices::Haptics());
    }
    static const DestructibleObjectsConfig& Catalogue() {
        return engine::AssetDatabase::Get<DestructibleObjectsConfig>("DestructibleObjectsConfig");
    }
    /// Breaks `object` with one body flying into it at `speed`.
    void Break(DestructibleObject& object, float speed = 10) {
        // The body starts 1.5 units in front of the object and 0.5 above its origin. At the
        // default speed of 10 it covers that in about 0.15 s, well inside the one-second limit
        // below. Twice the catalogue health makes one hit enough for an untouched object.
        Shoot(object.GetTransform().Position() + Vec3(0, 0.5f, -1.5f), {0, 0, speed},
              Catalogue().GetHealth(object.Level()) * 2);
        // Stepping stops in the frame the object breaks, so callers can count delays from here
        // with an error of about a frame.
        ASSERT_TRUE(App().StepUntil([&] { return object.IsDestructed(); }, 1.0f));
    }

    /// Loads the game and breaks the first object of the second line, its pieces kept in `parts` (which
    /// must outlive the scene); returns the delay before they are cleared.
    float LoadAndBreakFirstBottle(std::vector<DestructedPart>& parts) {
        LoadGame();
        DestructibleObject& bottle = *ObjectsOf(*Lines()[1]).front();
        // The pieces are handed out through this event while the bottle breaks, so a subscription
        // made after Break would leave `parts` empty.
        bottle.onDestructedParts.SubscribeUnowned(
            [&parts](const std::vector<DestructedPart>& p) { parts = p; });
        Break(bottle);
        return bottle.GetComponent<DestructedPartsRemover>()->GetConfig().delay;
    }

    /// A sphere on the Ball layer, at `from`, flying at `velocity` without gravity.
    TestHitter& Shoot(const Vec3& from, const Vec3& velocity, float damage) {
        auto& object = engine::SceneManager::GetActiveScene().CreateObject("Test Ball");
        // The layer decides what the body meets: collisions between Ball and Shard are ignored, so
        // pieces of an earlier break do not deflect it.
        object.SetLayer(engine::LayerMask::NameToLayer("Ball"));
        object.GetTransform().SetPosition(from);
        auto& body = object.AddComponent<engine::Rigidbody>();
        // Without gravity the body keeps its height and direction, and its arrival time is simply
        // distance divided by speed.
        body.SetUseGravity(false);
        object.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
        auto& hitter = object.AddComponent<TestHitter>();
        // Set before any step runs, so the trigger cannot fire with the default damage of 1.
        hitter.damage = damage;
        body.SetVelocity(velocity);
        return hitter;
    }
};

} // namespace

// Nothing pops in: every object of every lane already stands in the scene's first frame, the one the
// player sees first.
TEST_F(GameTrackLinesTest, EveryLaneStandsWholeInTheFirstFrame) {
    App().LoadScene(GameScenes::Game);
    // One step and no LoadGame here: its wait of up to two seconds would hide lines that fill over
    // several frames.
    App().Step();
    const int count = Level().ObjectsCountAtLine();
    ASSERT_EQ(Lines().size(), 4u);
    EXPECT_EQ(Generator().SpawningLines(), 0);
    // Every slot is expected to be filled, so the count per line is the configured one with
    // nothing taken off for collected gifts.
    for (std::size_t l = 0; l < Lines().size(); ++l)
        EXPECT_EQ(ObjectsOf(*Lines()[l]).size(), static_cast<std::size_t>(count)) << "line " << l;
}

// Checks the built scene against two sources: the profile for what stands in each slot, and
// LinePlanner for where it stands. The finish and the chests are derived from the same start, step
// and count, so a change in spacing has to move all of them together.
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
        // Taken by reference, not copied, so that IsBuiltFrom below is handed the profile's own
        // entry.
        auto& entries = *Level().GetSavedLine(static_cast<int>(l));
        for (int i = 0; i < count; ++i) {
            // Pairing child i with slot i is valid because the size check above has shown that no
            // slot is empty.
            const Vec3 p = objects[static_cast<std::size_t>(i)]->GetTransform().Position();
            EXPECT_FLOAT_EQ(p.x, line.GetTransform().Position().x);
            EXPECT_FLOAT_EQ(p.z, LinePlanner::ObjectZ(lines.startZ, lines.step, i));
            // Built from the profile's own entry, even after later lines grew the list of lines.
            EXPECT_TRUE(
                objects[static_cast<std::size_t>(i)]->IsBuiltFrom(entries[static_cast<std::size_t>(i)]));
            EXPECT_TRUE(objects[static_cast<std::size_t>(i)]->IsInited());
        }
        ASSERT_NE(line.Chest(), nullptr);
        // The chest is placed relative to the finish, not to the last object: finish position
        // first, then chestOffsetZ on top.
        EXPECT_FLOAT_EQ(line.Chest()->GetTransform().Position().z,
                        LinePlanner::FinishZ(lines.startZ, lines.step, count, lines.finishOffset) +
                            lines.chestOffsetZ);
        EXPECT_FLOAT_EQ(line.Chest()->GetTransform().Position().x, line.GetTransform().Position().x);
    }
    EXPECT_FLOAT_EQ(engine::FindObjectByName("Finish Line")->GetTransform().Position().z,
                    LinePlanner::FinishZ(lines.startZ, lines.step, count, lines.finishOffset));
}

// Follows the levels through four readings: saved, built, saved after a second load, built again.
// Comparing the saved lines alone would miss a generator that ignores them, and comparing the
// objects alone would miss a profile rewritten on load.
TEST_F(GameTrackLinesTest, AReplayShowsTheSameLines) {
    LoadGame();
    const auto first = SavedLevels();
    // The levels are copied out as plain numbers, so nothing kept here points into the first scene
    // when the second load runs.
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

// Spends one bottle in three stages: half its health from a single body, then two bodies at once
// that could each finish it, then a direct call on the broken bottle. The counters run through all
// three stages, so the totals at the end cover the whole sequence.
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
    // The body has 2 units to go at 10 units per second, about 0.2 s, so 0.4 s lets it reach the
    // trigger and fly on behind the bottle.
    App().StepSeconds(0.4f);
    EXPECT_EQ(weak.hits, 1);
    EXPECT_EQ(weak.breaks, 0);
    // One hit was counted, so the sum is exactly that hit's returned damage. The -1 the hitter
    // starts from would show here if the value had not been written.
    EXPECT_FLOAT_EQ(weak.returned, catalogue.GetDamage(bottle.Level()));
    EXPECT_EQ(damaged, 1);
    EXPECT_FALSE(bottle.IsDestructed());

    // Two bodies side by side reach the trigger in the same step: one breaks it, the other meets glass.
    TestHitter& a = Shoot(at + Vec3(-0.1f, 0.5f, -2), {0, 0, 10}, health);
    TestHitter& b = Shoot(at + Vec3(0.1f, 0.5f, -2), {0, 0, 10}, health);
    // Half the health is left and each body deals all of it, so either could break the bottle
    // alone. Both start at the same depth with the same speed, 0.2 apart sideways.
    App().StepSeconds(0.4f);
    // Only the number of breaks is fixed. Whether the second body still registers a hit depends on
    // whether its trigger entry is delivered once the bottle has broken, so both one and two hits
    // are accepted.
    EXPECT_GE(a.hits + b.hits, 1);
    EXPECT_EQ(a.breaks + b.breaks, 1);
    // A contact gathered in that step before the trigger went off still reaches TryDestruct: broken glass
    // neither breaks again nor hurts.
    float back = -1;
    EXPECT_FALSE(bottle.TryDestruct(at, 1, 10, health, back));
    // The value went in as -1, so a 0 proves that the refused call wrote it and did not just
    // return early with the caller's number.
    EXPECT_EQ(back, 0);
    EXPECT_EQ(destructed, 1);
    EXPECT_EQ(damaged, 1) << "the breaking hit raises no onDamaged";
    EXPECT_GE(parts, 8);
    EXPECT_LE(parts, 12);
    EXPECT_TRUE(bottle.IsDestructed());
}

// Calls TryDestruct directly instead of shooting, so the test decides the exact moment of each
// hit. Three hits of a fifth of the health take the bottle from 1.0 to 0.8, 0.6 and 0.4, so none
// of them breaks it.
TEST_F(GameTrackLinesTest, AHitBelowTheHealthClinksAndShakesTheBottleOnceAtATime) {
    LoadGame();
    DestructibleObject& bottle = *ObjectsOf(*Lines()[1]).front();
    auto* punch = bottle.GetComponent<PunchOnDestructibleObjectDamage>();
    ASSERT_NE(punch, nullptr);
    engine::AudioSystem::Current().NullServer()->ClearHistory();
    const float health = Catalogue().GetHealth(bottle.Level());
    const Vec3 at = bottle.GetTransform().Position();
    float back = 0;
    EXPECT_FALSE(bottle.TryDestruct(at, 1, 10, health * 0.2f, back));
    EXPECT_TRUE(punch->IsShaking());
    App().StepSeconds(0.05f);
    const engine::Quat shaken = bottle.GetTransform().Rotation();
    EXPECT_GT(glm::length(glm::eulerAngles(shaken)), 1e-3f) << "the bottle turns in its shake";
    // A second hit while it shakes adds no second shake: the shake ends at its own time.
    EXPECT_FALSE(bottle.TryDestruct(at, 1, 10, health * 0.2f, back));
    // Takes the clock to 0.05 s past the end of the first shake: 0.05 s of the duration are
    // already spent, and the same amount is added back as slack.
    App().StepSeconds(punch->GetConfig().duration - 0.05f + 0.05f);
    EXPECT_FALSE(punch->IsShaking());
    // Two hits have landed by now but one shake has run, so sound and shake follow different
    // rules: the clink is not held back while the bottle is shaking.
    EXPECT_EQ(Played(SoundPlace::BottleHit), 2) << "a clink on every hit that does not break";
    // After the shake, a hit shakes it again.
    EXPECT_FALSE(bottle.TryDestruct(at, 1, 10, health * 0.2f, back));
    EXPECT_TRUE(punch->IsShaking());
    EXPECT_EQ(Played(SoundPlace::BottleDestroy), 0);
}

// Follows one break through all its outlets: currency, event, floating text, sound and haptic. The
// expected amount comes from the catalogue at the bottle's Level(), so the test holds for whatever
// level stands in that slot.
TEST_F(GameTrackLinesTest, BreakingABottlePaysItsTemplatesRewardWithAFloatingTextCrashAndHaptic) {
    LoadGame();
    DestructibleObject& bottle = *ObjectsOf(*Lines()[2]).back();
    const int reward = Catalogue().GetReward(bottle.Level());
    // The balance is compared as a difference, so the test does not depend on what the profile
    // starts with.
    const int coins = Currency::GetValue(CurrencyType::Coins);
    std::vector<int> rewarded;
    auto token =
        DestructionReward::onRewarded.SubscribeUnowned([&](int amount) { rewarded.push_back(amount); });
    // Loading the scene may have played sounds or haptics of its own; both records are emptied
    // just before the break so that the exact counts below belong to it.
    engine::AudioSystem::Current().NullServer()->ClearHistory();
    Haptics().Clear();
    Break(bottle);
    // The event is static and outlives the test, while the lambda refers to a local vector, so the
    // subscription has to end before the function returns.
    DestructionReward::onRewarded.Unsubscribe(token);
    EXPECT_EQ(Currency::GetValue(CurrencyType::Coins), coins + reward);
    EXPECT_EQ(rewarded, (std::vector<int>{reward}));
    const std::string text =
        "+" + Gearbox::Utilities::TextFormatter::FormatNumber(static_cast<float>(reward));
    EXPECT_EQ(FloatingTexts(), (std::vector<std::string>{text}));
    EXPECT_EQ(Played(SoundPlace::BottleDestroy), 1);
    // A breaking hit plays the crash in place of the clink, not on top of it.
    EXPECT_EQ(Played(SoundPlace::BottleHit), 0);
    EXPECT_EQ(Haptics().Patterns(),
              (std::vector<engine::HapticPattern>{engine::HapticPattern::MediumImpact}));
    App().StepSeconds(2.0f);
    EXPECT_TRUE(FloatingTexts().empty()) << "the text goes back to its pool";
}

// Follows the pieces from the break until they rest: first that they are free, solid bodies on
// their own layer, then that the ground holds them in every frame, and last that they lie on its
// surface.
TEST_F(GameTrackLinesTest, TheShardsFlyLooseOnTheShardLayerAndStayAboveTheGround) {
    LoadGame();
    DestructibleObject& bottle = *ObjectsOf(*Lines()[1]).front();
    std::vector<DestructedPart> parts;
    bottle.onDestructedParts.SubscribeUnowned([&](const std::vector<DestructedPart>& p) { parts = p; });
    // Faster than the default of 10, for a harder throw and so a stricter test of whether the
    // ground holds.
    Break(bottle, 14);
    ASSERT_GE(parts.size(), 8u);
    const int shardLayer = engine::LayerMask::NameToLayer("Shard");
    int moving = 0;
    for (const auto& part : parts) {
        // Asserted and not expected, because the lines below dereference the handle.
        ASSERT_TRUE(part.Rigid);
        EXPECT_EQ(part.Rigid->GetTransform().Parent(), nullptr) << "detached to the top of the scene";
        EXPECT_FALSE(part.Rigid->IsKinematic());
        EXPECT_EQ(part.Rigid->GetObject().Layer(), shardLayer);
        ASSERT_TRUE(part.Collider);
        EXPECT_FALSE(part.Collider->IsTrigger());
        // Adds 1 for a piece faster than 0.1. The check after the loop asks for at least one such
        // piece, since single pieces may get almost no push.
        moving += glm::length(part.Rigid->Velocity()) > 0.1f;
    }
    EXPECT_GT(moving, 0) << "the hit's impulse throws them";
    EXPECT_EQ(bottle.GetTransform().Find("Model")->GetObject().ActiveSelf(), false)
        << "the intact look is off";
    // A shard over the strip may sink a little into the ground in the step it lands, but never through the
    // ground's thickness; once settled, every shard over the strip lies on top of it. (A shard thrown past
    // the strip's edge falls beside it.)
    const auto& config = engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName);
    // Heights are measured from the ground's top at y 0, so its underside is at minus the
    // thickness. The limit used below stops at four fifths of that: with a thickness of 0.5 a
    // piece may dip to -0.4 but not lower.
    const float thickness = config.GetTrack().thickness;
    const auto* ground = engine::FindObjectByName("Ground")->GetComponent<engine::BoxCollider>();
    const float halfWidth = ground->Size().x * 0.5f;
    const float centreX = ground->GetTransform().Position().x;
    // Evaluated anew each time it is asked, because a piece can cross the edge in flight. It
    // counts by its centre, and from the frame it is outside the height checks no longer apply to
    // it.
    auto overStrip = [&](const DestructedPart& part) {
        return std::abs(part.Rigid->GetTransform().Position().x - centreX) < halfWidth;
    };
    int onStrip = 0;
    for (int frame = 0; frame < 150; ++frame) {
        App().Step();
        for (const auto& part : parts)
            if (overStrip(part)) {
                ASSERT_GT(part.Rigid->GetTransform().Position().y, -thickness * 0.8f)
                    << "a shard fell through the track at frame " << frame;
            }
    }
    for (const auto& part : parts)
        if (overStrip(part)) {
            ++onStrip;
            // A small tolerance for contact depth at rest, far tighter than the limit used while
            // the pieces are landing.
            EXPECT_GT(part.Rigid->GetTransform().Position().y, -0.02f);
        }
    // Up to two pieces may have gone over the edge; of 8 pieces at least 6 have to be on the
    // strip. Without this count the height check could pass with no piece left to look at.
    EXPECT_GE(onStrip, static_cast<int>(parts.size()) - 2) << "nearly every shard lands on the track";
}

// Watches every piece frame by frame and sorts it into frozen or awake. A frozen piece must be out
// of the physics, visible and motionless; an awake one must be in the physics and must not have
// been slow for longer than the settling time.
TEST_F(GameTrackLinesTest, APieceThatLiesStillFreezesOutOfThePhysicsWhileAMovingOneStaysSimulated) {
    std::vector<DestructedPart> parts;
    const float delay = LoadAndBreakFirstBottle(parts);
    ASSERT_FALSE(parts.empty());
    // How long each awake piece has been slower than the settling speeds, read the way the game reads them.
    std::vector<float> stillFor(parts.size(), 0.0f);
    std::vector<Vec3> frozenAt(parts.size());
    int asleep = 0, moving = 0;
    // Ends 0.1 s before the clearing starts, since that also takes pieces out of the physics and
    // would look like settling.
    for (float t = 0; t < delay - 0.1f; t += App().Dt()) {
        App().Step();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            engine::Rigidbody& body = *parts[i].Rigid;
            if (DestructedPartsRemover::IsFrozen(body)) {
                EXPECT_NEAR(glm::length(body.Velocity()), 0, 1e-6f);
                EXPECT_FALSE(body.IsInWorld());
                ASSERT_TRUE(parts[i].Collider);
                EXPECT_FALSE(parts[i].Collider->IsInWorld());
                EXPECT_TRUE(body.GetObject().ActiveInHierarchy()) << "it still shows where it lies";
                // The first frame in which a piece is found frozen still has a count of zero or
                // more, so its position is stored then. The count is set to -1 below, and from the
                // next frame on the stored position is what the piece is held to.
                if (stillFor[i] >= 0) frozenAt[i] = body.GetTransform().Position();
                EXPECT_EQ(body.GetTransform().Position(), frozenAt[i]) << "nothing moves it any more";
                // Counts once per piece and frame, not once per piece, so it only tells whether
                // anything froze. The same goes for `moving`.
                ++asleep;
                stillFor[i] = -1;
                continue;
            }
            ASSERT_TRUE(body.IsInWorld()) << "piece " << i << " is simulated until it settles";
            // Both speeds have to be low: a piece spinning on the spot is not at rest, nor is one
            // that slides without turning.
            const bool still =
                glm::length(body.Velocity()) < DestructedPartsRemover::kSettleSpeed &&
                glm::length(body.AngularVelocity()) < DestructedPartsRemover::kSettleAngularSpeed;
            // The slow time has to be unbroken; one fast frame puts it back to zero. A piece slow
            // for three frames, fast for one and slow for two more stands at two frames, not five.
            stillFor[i] = still ? stillFor[i] + App().Dt() : 0.0f;
            moving += still ? 0 : 1;
            // A frame of slack: the game reads the speeds before or after the step, the test after it.
            EXPECT_LE(stillFor[i], DestructedPartsRemover::kSettleSeconds + 2 * App().Dt())
                << "piece " << i << " lies still and awake";
        }
    }
    EXPECT_GT(asleep, 0) << "pieces settle on the track before the clearing";
    // Frozen pieces can stay out of the physics only while nothing that moves meets them.
    const int shard = engine::LayerMask::NameToLayer("Shard");
    // A body outside the physics cannot be pushed or hold anything up, so shards must already
    // ignore each other and the balls. Turning either collision on would make frozen pieces behave
    // differently from awake ones.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(shard, shard));
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(shard, engine::LayerMask::NameToLayer("Ball")));
    EXPECT_GT(moving, 0) << "the pieces flew first";
}

TEST_F(GameTrackLinesTest, APieceThatFallsOffTheTrackIsSwitchedOffAtOnceAndTheOthersStay) {
    // Move is the mode that lowers the pieces when they are cleared, which gives the last check
    // its force: a clearing that also handled the lost piece would change its height.
    GameSaver::Save().RemovePartsType = RemoveDestructedPartsType::Move;
    std::vector<DestructedPart> parts;
    LoadGame();
    DestructibleObject& bottle = *ObjectsOf(*Lines()[1]).front();
    bottle.onDestructedParts.SubscribeUnowned([&parts](const std::vector<DestructedPart>& p) { parts = p; });
    const DestructedPartsRemover& remover = *bottle.GetComponent<DestructedPartsRemover>();
    const float lostBelow = remover.GetConfig().lostBelow;
    const auto& config = engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName);
    // The limit has to be below the ground's underside, otherwise a piece could be switched off
    // while still in view.
    EXPECT_LT(lostBelow, -config.GetTrack().thickness) << "lost only once hidden under the field";
    Break(bottle);
    ASSERT_GE(parts.size(), 2u);
    // One piece carried off past the strip's side, where nothing holds it up.
    engine::Rigidbody& lost = *parts[0].Rigid;
    // Only x is changed to a place far outside the strip and y set to ground level; z is kept.
    // From there the piece simply falls.
    lost.GetTransform().SetPosition({100, 0, lost.GetTransform().Position().z});
    float fallen = 0;
    // The two-second cap keeps the loop finite if the piece is never switched off; the check after
    // it then reports the failure.
    while (lost.GetObject().ActiveSelf() && fallen < 2) {
        App().Step();
        fallen += App().Dt();
    }
    EXPECT_FALSE(lost.GetObject().ActiveSelf()) << "switched off, long before the clearing";
    EXPECT_FALSE(lost.IsInWorld());
    EXPECT_LT(fallen, remover.GetConfig().delay);
    // The piece is noticed in the first frame below the limit, so it may have fallen up to one
    // frame's distance further. The tolerance covers that.
    EXPECT_NEAR(lost.GetTransform().Position().y, lostBelow, 0.3f) << "in the frame it passed the line";
    // Starts at 1 because piece 0 is the one carried off. Other pieces may have gone over the edge
    // by themselves, so those already below the limit are left out.
    for (std::size_t i = 1; i < parts.size(); ++i)
        if (parts[i].Rigid->GetTransform().Position().y > lostBelow) {
            EXPECT_TRUE(parts[i].Rigid->GetObject().ActiveSelf()) << "piece " << i;
        }
    // The clearing leaves it as it was: no sinking from where it vanished.
    const float y = lost.GetTransform().Position().y;
    // The full delay is waited again although part of it has passed, which puts the end of the
    // wait safely beyond the end of the clearing.
    App().StepSeconds(remover.GetConfig().delay + DestructedPartsRemover::kClearSeconds);
    EXPECT_FALSE(lost.GetObject().ActiveSelf());
    EXPECT_EQ(lost.GetTransform().Position().y, y);
}

TEST_F(GameTrackLinesTest, ThePiecesAreClearedAfterTheDelayInEachMode) {
    struct Case {
        RemoveDestructedPartsType mode;
        bool activeAfter;
        bool sunk;
        bool faded;
        /// Whether a piece that has not settled still takes part in the physics while it is cleared.
        bool simulatedWhileClearing;
    };
    // Disable switches the pieces off where they are. Move takes them out of the physics, sinks
    // them and leaves them switched off. Alpha keeps them active and simulated and fades them
    // until nothing shows, so there the active flag does not tell that they are gone.
    for (const Case& c : {Case{RemoveDestructedPartsType::Disable, false, false, false, false},
                          Case{RemoveDestructedPartsType::Move, false, true, false, false},
                          Case{RemoveDestructedPartsType::Alpha, true, false, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Set before the scene is loaded and the bottle broken, so the mode is in place by the
        // time the pieces are scheduled for clearing.
        GameSaver::Save().RemovePartsType = c.mode;
        std::vector<DestructedPart> parts;
        const float delay = LoadAndBreakFirstBottle(parts);
        App().StepSeconds(delay - 0.1f);
        for (const auto& part : parts)
            EXPECT_TRUE(part.Rigid->GetObject().ActiveSelf()) << "not before the delay";
        // Just past the delay: the clearing has begun, the pieces no longer fall on their own.
        App().StepSeconds(0.1f + App().Dt());
        // Heights at the start of the clearing. The sink is measured from here, not from the
        // break, because the pieces fell and settled in between.
        std::vector<float> cleared;
        for (const auto& part : parts) {
            cleared.push_back(part.Rigid->GetTransform().Position().y);
            // A piece that settled earlier is out of the physics in every mode, so the expectation
            // for Alpha holds only for pieces still awake.
            const bool simulated = c.simulatedWhileClearing && !DestructedPartsRemover::IsFrozen(*part.Rigid);
            EXPECT_EQ(part.Rigid->IsInWorld(), simulated);
            if (part.Collider) {
                EXPECT_EQ(part.Collider->IsInWorld(), simulated);
            }
        }
        App().StepSeconds(DestructedPartsRemover::kClearSeconds + 0.1f);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            engine::SceneObject& piece = parts[i].Rigid->GetObject();
            EXPECT_EQ(piece.ActiveSelf(), c.activeAfter);
            if (c.sunk) {
                EXPECT_TRUE(parts[i].Rigid->IsKinematic());
                // The sink eases out, so it had begun a little when `cleared` was read.
                EXPECT_NEAR(piece.GetTransform().Position().y,
                            cleared[i] - DestructedPartsRemover::kSinkDepth, 0.2f);
            }
            if (c.faded) {
                // The fade is read from the piece's own material; the object itself stays active
                // in this mode.
                EXPECT_NEAR(piece.GetComponent<engine::MeshRenderer>()->GetMaterial().GetColor().a, 0, 1e-3f);
            }
        }
    }
}

// Follows one gift through the profile: breaking it raises BallGifts.Count to 1 and marks its slot
// with -1, and the next load leaves the slot empty, puts the gift on the board and brings the
// count back to 0. Count and board together hold one gift at either moment, so none is lost or
// doubled.
TEST_F(GameTrackLinesTest, ABrokenGiftIsMissingOnTheReplayAndTheBoardGetsIt) {
    // The second level configuration spreads one gift over the lines.
    GameSaver::Save().LevelProgress.Index = 1;
    // Progress has to be in place before LoadGame, because the level configuration the lines are
    // generated from depends on it.
    GameSaver::SaveChanged();
    LoadGame();
    DestructibleObject* gift = nullptr;
    std::size_t lineIndex = 0, slot = 0;
    for (std::size_t l = 0; l < Lines().size(); ++l) {
        const auto objects = ObjectsOf(*Lines()[l]);
        // The child index may be used as the slot number here because the lines were just
        // generated and nothing has been collected yet.
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i]->Data().Type == DestructibleObjectType::Gift) {
                gift = objects[i];
                lineIndex = l;
                slot = i;
            }
    }
    ASSERT_NE(gift, nullptr) << "the level has one gift";
    const int coins = Currency::GetValue(CurrencyType::Coins);
    Break(*gift);
    EXPECT_EQ(Currency::GetValue(CurrencyType::Coins), coins) << "a gift pays no coins";
    EXPECT_EQ(GameSaver::Save().BallGifts.Count, 1);
    EXPECT_EQ((*Level().GetSavedLine(static_cast<int>(lineIndex)))[slot].Level, -1) << "marked collected";
    // A gift floats the bare sign, with no amount after it.
    EXPECT_EQ(FloatingTexts(), (std::vector<std::string>{"+"}));

    // Losing reloads the level: the same lines without that gift, its slot left empty.
    LoadGame();
    const auto objects = ObjectsOf(*Lines()[lineIndex]);
    // Exactly one object fewer, so the gift was left out and not replaced by a bottle.
    EXPECT_EQ(objects.size(), static_cast<std::size_t>(Level().ObjectsCountAtLine() - 1));
    const auto& lines = engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName).GetLines();
    for (auto* o : objects) {
        EXPECT_NE(o->Data().Type, DestructibleObjectType::Gift);
        // Together with the count, this shows that the objects behind the gift kept their places
        // and did not close the gap.
        EXPECT_NE(o->GetTransform().Position().z,
                  LinePlanner::ObjectZ(lines.startZ, lines.step, static_cast<int>(slot)));
    }
    auto* board = engine::SceneManager::GetActiveScene().GetContext().TryResolve<MergeManager3D>();
    ASSERT_NE(board, nullptr);
    int gifts = 0;
    // An empty cell has no item, so the pointer is tested before the type is read.
    for (Cell* cell : board->Cells())
        gifts += cell->Item() && cell->Item()->Info().Type == ItemType::Gift;
    EXPECT_EQ(gifts, 1) << "the board holds the gift";
    EXPECT_EQ(GameSaver::Save().BallGifts.Count, 0);
}

// A bottle raised past the catalogue's last level is built from the last level's templates and plays as
// that template: its health, returned damage and coins are the last level's, not the raised level's.
TEST_F(GameTrackLinesTest, ABottleRaisedPastTheLastLevelPlaysAsTheLastTemplate) {
    LoadGame();
    auto* fabric =
        engine::FindObjectByName(GameSceneLines::kRootName)->GetComponent<DestructibleObjectsFabric>();
    // Levels count from zero. With 20 bottles in the catalogue, `last` is 19 and the record below
    // asks for 20; the object then reports Level() 19 while Data().Level stays 20.
    const int last = Catalogue().BottlesCount() - 1;
    DestructibleObjectData record(DestructibleObjectType::Bottle, last + 1);
    DestructibleObject* object = fabric->CreateObject(record, {0, 0, 40}, &Lines()[0]->GetTransform());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Level(), last);
    EXPECT_TRUE(object->IsBuiltFrom(record));
    // The record keeps the level it was given. Writing the limited level back would change the
    // saved line it stands for.
    EXPECT_EQ(object->Data().Level, last + 1);
    EXPECT_FLOAT_EQ(object->Health()->MaxHealth(), Catalogue().GetHealth(last));
    EXPECT_FLOAT_EQ(object->ReturnedDamage(), Catalogue().GetDamage(last));
    DestructibleObjectData gift(DestructibleObjectType::Gift, 5);
    DestructibleObject* built = fabric->CreateObject(gift, {0, 0, 42}, &Lines()[0]->GetTransform());
    ASSERT_NE(built, nullptr);
    // rfind with position 0 looks for the text at the very start, so a result of 0 means the name
    // begins with "Gift".
    EXPECT_EQ(built->GetObject().Name().rfind("Gift", 0), 0u) << "a gift of any level builds the gift";
}

// What the generator cannot build is refused when the asset loads, by file and key.
TEST_F(GameTrackLinesTest, ConfigurationsTheGeneratorCannotBuildAreRefusedAtLoad) {
    // `load` has to throw an AssetError. `file` is the name the error reports, which for text
    // loaded under the name X is "<text X>", and `key` is the path of the setting blamed.
    struct Case {
        std::function<void()> load;
        std::string file, key;
    };
    const std::vector<Case> cases = {
        {[] {
             // Six gifts against five objects in a line: the error names the gift count, not the
             // object count.
             engine::AssetDatabase::LoadFromText<LevelData>("L",
                                                            R"({"GiftsCount": 6, "ObjectsCountAtLine": 5})");
         },
         "<text L>", "GiftsCount"},
        {[] {
             engine::AssetDatabase::LoadFromText<CellsConfig>(
                 "CellsConfig", R"({"Columns": 3, "_pairs": [{"Level": 0, "RowsCount": 2}]})");
         },
         "<text CellsConfig>", "Columns"},
        {[] { engine::AssetDatabase::LoadFromText<ShatterConfig>("S", R"({"_panesAround": [6]})"); },
         "<text S>", "_panesAround[0]"},
        {[] {
             // The limit spans two assets, so the ShatterConfig goes in first under its shared
             // name and is accepted. The scene's own text is empty, yet it is the scene that
             // fails, on the thickness that does not suit such fast pieces.
             engine::AssetDatabase::LoadFromText<ShatterConfig>(ShatterConfig::kAssetName,
                                                                R"({"_maxPartSpeed": 40})");
             engine::AssetDatabase::LoadFromText<GameSceneConfig>("G", "{}");
         },
         "<text G>", "_track._thickness"},
        {[] { engine::AssetDatabase::LoadFromText<GameSceneConfig>("G2", R"({"_lines": {"_step": 9}})"); },
         "<text G2>", "_track._length"},
        {[] { engine::AssetDatabase::LoadFromText<ShatterConfig>("S2", R"({"_friction": -0.5})"); },
         "<text S2>", "_friction"},
        // Shards lost above the field would vanish in plain sight.
        {[] {
             engine::AssetDatabase::LoadFromText<ShatterConfig>(ShatterConfig::kAssetName,
                                                                R"({"_lostBelow": -0.2})");
             engine::AssetDatabase::LoadFromText<GameSceneConfig>("G3", "{}");
         },
         "<text G3>", "_track._thickness"},
        {[] {
             // The same shatter setting checked against the bonus scene, which reports it under a
             // key of its own because its ground is described differently.
             engine::AssetDatabase::LoadFromText<ShatterConfig>(ShatterConfig::kAssetName,
                                                                R"({"_lostBelow": -0.2})");
             engine::AssetDatabase::LoadFromText<BonusSceneConfig>("B", "{}");
         },
         "<text B>", "_ground._center"},
    };
    // Nothing in the loop restores an asset between cases, so what one case loads under a shared
    // name is still in place for the next. Keep that in mind when adding or reordering cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Only AssetError is caught; any other exception leaves the loop and fails the whole test.
        try {
            c.load();
            ADD_FAILURE() << "accepted";
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.File(), c.file);
            EXPECT_EQ(e.Key(), c.key);
        }
    }
}

// A hit that does not break a bottle shows its health bar over it while the loss drains away; the other
// bottles show none.
TEST_F(GameTrackLinesTest, AHitBottleShowsWhatIsLeftOfItsHealthForAWhile) {
    LoadGame();
    DestructibleObject& bottle = *ObjectsOf(*Lines()[2]).front();
    // A bar component can exist while nothing of it shows, so a bar counts as shown when its
    // activeObject is set and active up to the root.
    auto shownBars = [] {
        std::vector<Gearbox::HealthSystem::HealthBarView*> out;
        for (auto* bar : testing_support::FindObjectsOfType<Gearbox::HealthSystem::HealthBarView>())
            if (bar->GetConfig().activeObject && bar->GetConfig().activeObject->ActiveInHierarchy())
                out.push_back(bar);
        return out;
    };
    App().Step();
    EXPECT_TRUE(shownBars().empty()) << "untouched bottles show no bar";
    float back = 0;
    const float health = Catalogue().GetHealth(bottle.Level());
    // Asserted to be a hit that does not break, since a broken bottle has no remaining health to
    // show.
    ASSERT_FALSE(bottle.TryDestruct(bottle.GetTransform().Position(), 1, 10, health * 0.25f, back));
    App().StepSeconds(0.3f);
    const auto bars = shownBars();
    ASSERT_EQ(bars.size(), 1u);
    // A quarter of the health was dealt, so the fill is 1 - 0.25 = 0.75.
    EXPECT_NEAR(bars.front()->GetConfig().filledHealth->FillAmount(), 0.75f, 1e-3f);
    App().StepSeconds(2.0f);
    EXPECT_TRUE(shownBars().empty()) << "the bar goes once the loss has drained";
}
