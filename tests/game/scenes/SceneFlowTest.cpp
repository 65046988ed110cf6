/*
 * Checks which scene the game opens and when: from the boot scene to the first level or the menu,
 * and from there through levels and bonus levels. The tests put a profile in place, let the boot
 * scene run or ask a LevelsContainer for the next scene, then step the app and compare the active
 * scene's path. A requested load takes effect during a frame, so a step has to come between the
 * request and the check. The rest covers the bonus schedule, the keys named for a bad scene flow,
 * and a boot with a broken asset. Profile, scene registry and asset database are shared state, so
 * order matters: profile first, then scene registration, then boot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReader.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Context.h"
#include "engine/render/Camera.h"
#include "engine/services/DesktopPublisherSdk.h"
#include "engine/ui/Text.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/save/SaveTestFixture.h"

namespace {
// A publisher SDK that never answers.
struct SilentPublisher : engine::DesktopPublisherSdk {
    // Does nothing, so a boot that waits for the SDK keeps waiting. It has to be installed before
    // the boot scene loads.
    void Initialize() override {}
};

// Adds the game's scenes to the save fixture, with helpers to boot from a given profile and to
// load scene flows from inline JSON.
class SceneFlowTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        RegisterGameScenes();
        // A second bonus scene beside the game's own, so that a test can see two bonus scenes take
        // turns.
        engine::SceneRegistry::Register("Tests/Bonus2",
                                        [](engine::Scene& s) { s.CreateObject("Bonus two"); });
    }

    /// A profile with these counters on disk, and a process that has not read it yet.
    void GivenProfile(int index, int bonusIndex = 0) {
        // The counters go to disk before the restart, so the boot has to read them back instead of
        // finding them in memory. Tests that boot afterwards register the game scenes again.
        GameSaver::Save().LevelProgress.Index = index;
        GameSaver::Save().LevelProgress.BonusIndex = bonusIndex;
        GameSaver::SaveChanged();
        Restart();
    }

    std::string ActiveScene() const { return engine::SceneManager::GetActiveScene().Path(); }

    /// Boots as the game does and returns the first scene after the boot scene ("" if it stays).
    std::string Boot() {
        App().LoadScene(0);
        EXPECT_EQ(ActiveScene(), GameScenes::Boot);
        // On a timeout the boot scene is still active and its own path comes back, so a comparison
        // with the menu or a level fails in the caller.
        App().StepUntil([this] { return ActiveScene() != GameScenes::Boot; }, 2.0f);
        return ActiveScene();
    }

    /// Runs the frame in which a load was requested, so the new scene is active.
    void Settle() { App().Step(); }

    // Tests pass names other than "LevelsContainer", the name under which the shipped asset is
    // fetched.
    LevelsContainer& Levels(const std::string& name, const std::string& json) {
        return engine::AssetDatabase::LoadFromText<LevelsContainer>(name, json);
    }
    /// A whole scene flow with `patch` merged over it (a null value removes the key).
    static std::string WithFlow(const std::string& patch) {
        auto flow = nlohmann::json::parse(
            R"({"_menu":"Scenes/Menu","_game":"Scenes/Game","_bonusLevels":["Scenes/Bonus"]})");
        // A JSON merge patch works key by key but replaces an array whole: {"_menu":null} leaves
        // _game and _bonusLevels as they were, while a patch with "_bonusLevels":[] empties the
        // list.
        flow.merge_patch(nlohmann::json::parse(patch));
        return flow.dump();
    }
};
} // namespace

TEST_F(SceneFlowTest, NewInstallationGoesStraightIntoTheFirstLevel) {
    EXPECT_EQ(Boot(), GameScenes::Game);
    // Flushed first, so that the check below does not depend on when a pending save reaches the
    // disk.
    GameSaver::Flush();
    EXPECT_TRUE(std::filesystem::exists(SavePath())) << "the boot reads (and so creates) the profile";
    EXPECT_TRUE(App().FindObject("Board")) << "the game scene's own world";
}

// The splash is something to look at: a main camera and a title over it; the first level shows its label
// and the button back to the menu.
TEST_F(SceneFlowTest, BootShowsASplashAndTheFirstLevelItsLabel) {
    // Collects the texts in the order they are found; the splash comparison below depends on that
    // order, the counts further down do not.
    auto titles = [] {
        std::vector<std::string> out;
        for (auto* t : engine::FindObjectsOfType<engine::ui::Text>())
            out.push_back(t->GetText());
        return out;
    };
    // Loaded directly and not through Boot(), which would step past the splash before it could be
    // looked at.
    App().LoadScene(0);
    ASSERT_NE(engine::Camera::Main(), nullptr);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Shatterlane", "Loading\u2026"}));
    App().StepUntil([this] { return ActiveScene() != GameScenes::Boot; }, 2.0f);
    ASSERT_NE(engine::Camera::Main(), nullptr);
    // The level's label; the splash's texts are gone with it (the game's counter shows beside it).
    const auto shown = titles();
    // The profile's index counts from 0 and the label from 1, so a new profile shows "Level 1".
    // Counting exactly one also catches a label built twice.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Level 1"), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Shatterlane"), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Loading\u2026"), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Menu"), 1) << "the button back to the menu";
}

TEST_F(SceneFlowTest, ReturningPlayerLandsInTheMenuAndPlaysOnFromThere) {
    struct Case {
        int index;
        const char* next;
    };
    // Index 4: the fifth level is normal; Index 5: overall level 6 is the first bonus level.
    for (const Case& c : {Case{4, GameScenes::Game}, Case{5, GameScenes::Bonus}, Case{9, GameScenes::Game},
                          Case{11, GameScenes::Bonus}}) {
        SCOPED_TRACE(c.index);
        // With a bonus on each sixth level, index / 6 is the number of bonus levels already behind
        // the player: 0 for index 4 and 5, 1 for index 9 and 11.
        GivenProfile(c.index, c.index / 6);
        // GivenProfile restarts the process, so the scenes are registered again before the boot
        // looks for them.
        RegisterGameScenes();
        EXPECT_EQ(Boot(), GameScenes::Menu);
        auto* levels = engine::SceneManager::GetActiveScene().GetContext().TryResolve<LevelsContainer>();
        ASSERT_NE(levels, nullptr) << "the menu scene can receive the LevelsContainer";
        levels->LoadGame();
        Settle();
        EXPECT_EQ(ActiveScene(), c.next);
    }
}

TEST_F(SceneFlowTest, WinningTheFifthLevelLeadsIntoTheFirstBonusScene) {
    GivenProfile(4);
    RegisterGameScenes();
    ASSERT_EQ(Boot(), GameScenes::Menu);
    // This reference is used across several scene loads, so the container has to outlive the menu
    // scene.
    auto& levels = engine::AssetDatabase::Get<LevelsContainer>("LevelsContainer");
    levels.LoadGame();
    Settle();
    ASSERT_EQ(ActiveScene(), GameScenes::Game);
    // Moves the profile from index 4 to 5, which is overall level 6 and the first bonus.
    GameSaver::CompleteLevel();
    levels.LoadGame();
    Settle();
    EXPECT_EQ(ActiveScene(), GameScenes::Bonus);
    GameSaver::CompleteBonusLevel();
    levels.LoadGame();
    Settle();
    EXPECT_EQ(ActiveScene(), GameScenes::Game);
    // Indices 0 to 4 are five normal levels and index 5 is the bonus; the expected 5 leaves the
    // bonus out of the count.
    EXPECT_EQ(GameSaver::Save().LevelProgress.LevelNumber(), 5);
    levels.LoadMenu();
    Settle();
    EXPECT_EQ(ActiveScene(), GameScenes::Menu);
}

TEST_F(SceneFlowTest, BootStaysWhileTheSdkIsNotReady) {
    engine::PlatformServices::SetPublisher(std::make_unique<SilentPublisher>());
    App().LoadScene(0);
    App().StepSeconds(1.0f);
    EXPECT_EQ(ActiveScene(), GameScenes::Boot);
    EXPECT_FALSE(GameSaver::IsLoaded()) << "nothing reads the profile before the SDK is ready";
}

TEST_F(SceneFlowTest, BonusScheduleFollowsTheAsset) {
    auto& levels = Levels("FlowDefaults",
                          R"({"_menu":"Scenes/Menu","_game":"Scenes/Game","_bonusLevels":["Scenes/Bonus"]})");
    // An index counts from 0 and the schedule from 1: with first bonus 6 and interval 6, levels 6,
    // 12 and 18 are indices 5, 11 and 17.
    for (int i : {5, 11, 17})
        EXPECT_TRUE(levels.IsLevelBonus(i)) << i;
    // The negative indices guard the lower bound. Index -1 is level 0 and -7 is level -6; both lie
    // a whole number of intervals from 6, so a remainder test alone would accept them.
    for (int i : {0, 4, 6, 10, 12, -1, -7})
        EXPECT_FALSE(levels.IsLevelBonus(i)) << i;
    // First bonus 2 and interval 3 give levels 2, 5 and 8, which are indices 1, 4 and 7.
    auto& tight = Levels("FlowTight", WithFlow(R"({"_firstBonusLevel":2,"_intervalForBonusLevels":3})"));
    for (int i : {1, 4, 7})
        EXPECT_TRUE(tight.IsLevelBonus(i)) << i;
    EXPECT_FALSE(tight.IsLevelBonus(0));
    EXPECT_FALSE(tight.IsLevelBonus(2));
}

TEST_F(SceneFlowTest, BonusScenesArePlayedInTurnAndACompletedBonusIsSkipped) {
    auto& levels = Levels(
        "FlowTwoBonus",
        R"({"_menu":"Scenes/Menu","_game":"Scenes/Game","_bonusLevels":["Scenes/Bonus","Tests/Bonus2"]})");
    App().LoadEmptyScene();
    // Changed in memory and never saved here; LoadGame reads these same counters.
    auto& progress = GameSaver::Save().LevelProgress;
    struct Case {
        int index, bonusIndex;
        const char* scene;
    };
    // The bonus index picks the scene, wrapping over the two in the list: 0, 1, 2 give first,
    // second, first. At -3 the wrap must give 1, although -3 % 2 is -1 in C++. Index 6 is no bonus
    // level, so its bonus index does not matter.
    for (const Case& c :
         {Case{5, 0, "Scenes/Bonus"}, Case{11, 1, "Tests/Bonus2"}, Case{17, 2, "Scenes/Bonus"},
          Case{6, 1, "Scenes/Game"}, Case{5, -3, "Tests/Bonus2"}}) {
        progress.Index = c.index;
        progress.BonusIndex = c.bonusIndex;
        levels.LoadGame();
        Settle();
        EXPECT_EQ(ActiveScene(), c.scene) << c.index << "/" << c.bonusIndex;
    }
    progress.Index = 5;
    // Completed bonus levels are stored by the same zero-based index as the progress, so 5 marks
    // the level that is due now and LoadGame falls back to the game scene.
    progress.CompletedBonusLevels = {5};
    EXPECT_FALSE(levels.CanPlayBonusLevel());
    EXPECT_TRUE(levels.IsBonusLevelCompleted(5));
    levels.LoadGame();
    Settle();
    EXPECT_EQ(ActiveScene(), "Scenes/Game");
}

TEST_F(SceneFlowTest, DueBonusWithoutBonusScenesPlaysTheGameScene) {
    LevelsContainer levels;
    // Set in code because the asset loader rejects an empty bonus list, as
    // BadSceneFlowInTheAssetIsAnErrorAtLoad checks.
    levels.SetSceneFlow({GameScenes::Menu}, {GameScenes::Game}, {});
    App().LoadEmptyScene("Tests/Here");
    GameSaver::Save().LevelProgress.Index = 5;
    engine::CaptureLogSink log;
    EXPECT_TRUE(levels.LoadGame());
    Settle();
    EXPECT_EQ(ActiveScene(), GameScenes::Game);
    EXPECT_TRUE(log.ContainsError("no bonus scene"));
}

TEST_F(SceneFlowTest, BadSceneFlowInTheAssetIsAnErrorAtLoad) {
    struct Case {
        const char* json;
        const char* key;
    };
    // Each case spoils one key of an otherwise valid flow, so the reported key can come only from
    // the patch. For a list the key carries the position of the bad entry, counted from 0.
    for (const Case& c : {Case{R"({"_firstBonusLevel":1})", "_firstBonusLevel"},
                          Case{R"({"_intervalForBonusLevels":0})", "_intervalForBonusLevels"},
                          Case{R"({"_menu":"Scenes/Nowhere"})", "_menu"},
                          Case{R"({"_bonusLevels":["Scenes/Bonus","Scenes/Missing"]})", "_bonusLevels[1]"},
                          Case{R"({"_game":5})", "_game"}, Case{R"({"_menu":null})", "_menu"},
                          Case{R"({"_game":""})", "_game"}, Case{R"({"_bonusLevels":null})", "_bonusLevels"},
                          Case{R"({"_bonusLevels":[]})", "_bonusLevels"},
                          Case{R"({"_bonusLevels":["Scenes/Bonus",""]})", "_bonusLevels[1]"}}) {
        try {
            Levels(std::string("FlowBad") + c.key, WithFlow(c.json));
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.Key(), c.key) << e.what();
        }
    }
}

// A returning player whose level flow asset is broken still gets past the splash: the asset's error is
// reported with its file and key, and the build's own menu opens.
TEST_F(SceneFlowTest, BrokenLevelFlowAssetStillLeavesTheSplash) {
    struct Case {
        int index;
        const char* scene;
    };
    const auto assets = DataDir() / "broken-assets";
    std::filesystem::create_directories(assets / "config");
    std::ofstream(assets / "config" / "LevelsContainer.json") << R"({"_game":"Scenes/Game"})";
    // The fallback depends on the profile: index 4 is a returning player and gets the menu, index
    // 0 a new one and gets the first level.
    for (const Case& c : {Case{4, GameScenes::Menu}, Case{0, GameScenes::Game}}) {
        SCOPED_TRACE(c.index);
        GivenProfile(c.index);
        engine::AssetDatabase::SetRoot(assets);
        // Drops the assets loaded so far, so that the boot reads the broken file under the new
        // root.
        engine::AssetDatabase::Clear();
        RegisterGameScenes();
        engine::CaptureLogSink log;
        EXPECT_EQ(Boot(), c.scene);
        EXPECT_TRUE(log.ContainsError("LevelsContainer.json: key '_menu': must name a scene"));
        EXPECT_TRUE(log.ContainsError(std::string("opening ") + c.scene + " instead"));
    }
    // The root is shared by the whole process; left as it was, later tests would read the broken
    // directory.
    engine::AssetDatabase::SetRoot(std::string(SHATTERLANE_SOURCE_DIR) + "/assets");
    engine::AssetDatabase::Clear();
}

TEST_F(SceneFlowTest, ShippedAssetHasTheDefaultSchedule) {
    auto& levels = engine::AssetDatabase::Load<LevelsContainer>("LevelsContainer");
    // The same 6 and 6 that BonusScheduleFollowsTheAsset relies on when its JSON leaves both keys
    // out.
    EXPECT_EQ(levels.FirstBonusLevel(), 6);
    EXPECT_EQ(levels.IntervalForBonusLevels(), 6);
    EXPECT_EQ(levels.Menu().path, GameScenes::Menu);
    EXPECT_EQ(levels.Game().path, GameScenes::Game);
    ASSERT_EQ(levels.BonusLevels().size(), 1u);
}
