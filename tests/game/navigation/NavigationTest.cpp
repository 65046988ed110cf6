#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/navigation/GoToMenuButton.h"
#include "game/navigation/LevelView.h"
#include "game/navigation/LoadSceneButton.h"
#include "game/navigation/NextLevelButton.h"
#include "game/navigation/ReloadSceneButton.h"
#include "game/navigation/SkipLevelButton.h"
#include "game/save/GameSaver.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

class NavigationTest : public ::testing::Test {
protected:
    // Assets and profile are dropped first so that nothing from an earlier test carries over. The
    // scene callback reads the builder when a scene loads, not when it is registered, so a test
    // can replace it at any time. The container is bound before the builder runs and is already
    // there when the button is added.
    void SetUp() override {
        AssetDatabase::Clear();
        GameSaver::Unload();
        app = std::make_unique<testing_support::TestApp>();
        levels.SetSceneFlow({"Tests/Menu"}, {"Tests/Game"}, {{"Tests/Bonus"}}, 6, 6);
        for (const char* path : {"Tests/Menu", "Tests/Game", "Tests/Bonus"})
            SceneRegistry::Register(path, [this](Scene& s) {
                s.GetContext().Bind<LevelsContainer>(levels);
                if (build) build(s);
            });
    }
    // The app goes first, so its scene is torn down before the profile and the assets are dropped.
    void TearDown() override {
        app.reset();
        GameSaver::Unload();
        AssetDatabase::Clear();
    }
    /// A scene whose whole screen is one button carrying T.
    template <class T>
    void SceneWithButton(const std::string& path, std::function<void(T&)> configure = nullptr) {
        // The configure function is captured by value because the builder outlives this call:
        // reloading the scene runs it again.
        build = [configure](Scene& s) {
            SceneObject& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<ui::RectTransform>();
            canvas.AddComponent<ui::Canvas>();
            auto& rt = ui::RectTransform::Create("Button", &canvas.GetTransform());
            // Anchors at opposite corners with no extra size stretch the button over its whole
            // parent, so the fixed tap point in Press() hits it.
            rt.SetAnchors({0, 0}, {1, 1});
            rt.SetSizeDelta({0, 0});
            rt.GetObject().AddComponent<ui::Image>();
            rt.GetObject().AddComponent<ui::Button>();
            T& t = rt.GetObject().AddComponent<T>();
            if (configure) configure(t);
        };
        app->LoadScene(path);
        app->Step();
    }
    std::string ActivePath() const { return SceneManager::GetActiveScene().Path(); }
    void Press() {
        app->Tap({100, 100});
        app->Step(2);
    }

    std::unique_ptr<testing_support::TestApp> app;
    LevelsContainer levels;
    // Run at every load of a registered scene; null leaves the scene without a button, which the
    // label tests use.
    std::function<void(Scene&)> build;
};

TEST_F(NavigationTest, ButtonsReachTheirScenes) {
    SceneWithButton<LoadSceneButton>("Tests/Menu",
                                     [](LoadSceneButton& b) { b.Configure({.scene = {"Tests/Bonus"}}); });
    Press();
    EXPECT_EQ(ActivePath(), "Tests/Bonus");

    SceneWithButton<GoToMenuButton>("Tests/Game");
    Press();
    EXPECT_EQ(ActivePath(), "Tests/Menu");

    // The button stands in the menu scene here, so arriving in the game scene proves that the
    // press changed something.
    SceneWithButton<NextLevelButton>("Tests/Menu");
    Press();
    EXPECT_EQ(ActivePath(), "Tests/Game");

    GameSaver::Save().LevelProgress.Index = 5; // the sixth level is a bonus level
    SceneWithButton<NextLevelButton>("Tests/Menu");
    Press();
    EXPECT_EQ(ActivePath(), "Tests/Bonus");
}

TEST_F(NavigationTest, ReloadLoadsTheActiveSceneAgain) {
    int builds = 0;
    SceneWithButton<ReloadSceneButton>("Tests/Game");
    auto inner = build;
    // The counter is put in after the first load, so it counts the reload alone. The earlier
    // builder is copied into the closure because this very variable is being overwritten; calling
    // it by name would recurse.
    build = [&, inner](Scene& s) {
        ++builds;
        inner(s);
    };
    Press();
    EXPECT_EQ(ActivePath(), "Tests/Game");
    EXPECT_EQ(builds, 1);
}

TEST_F(NavigationTest, SkippingCountsTheLevelAsWonAndLoadsTheNext) {
    CaptureLogSink log;
    // Progress counts from 0, so index 4 is the fifth level, logged as 005. The skip moves it to
    // 5, and the sixth level leads to the bonus scene.
    GameSaver::Save().LevelProgress.Index = 4;
    SceneWithButton<SkipLevelButton>("Tests/Game");
    Press();
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 5);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Level 005 completed."));
    EXPECT_EQ(ActivePath(), "Tests/Bonus") << "the sixth level is due next, a bonus level";
}

TEST_F(NavigationTest, LevelViewShowsTheLevelNumberWhenEnabled) {
    GameSaver::Save().LevelProgress.Index = 6;
    GameSaver::Save().LevelProgress.BonusIndex = 1;
    build = nullptr;
    app->LoadScene("Tests/Menu");
    auto& rt = ui::RectTransform::Create("Label");
    // The object stays inactive while its components are added, so the label is first written when
    // it is switched on, with the text already in place.
    rt.GetObject().SetActive(false);
    auto& text = rt.GetObject().AddComponent<ui::Text>();
    auto& view = rt.GetObject().AddComponent<LevelView>();
    rt.GetObject().SetActive(true);
    EXPECT_EQ(text.GetText(), "Level 7");
    // Both placeholders get the same number: index 7, plus 1 to count from one, plus the extra 2,
    // makes 10. The text changes after the view is disabled and enabled again.
    view.Configure({.str = "{0} / {0}", .extraNumber = 2});
    GameSaver::Save().LevelProgress.Index = 7;
    EXPECT_EQ(text.GetText(), "Level 7") << "only on enabling";
    view.SetEnabled(false);
    view.SetEnabled(true);
    EXPECT_EQ(text.GetText(), "10 / 10");
}

// The label's offset comes from a scene asset: however large, the number shown is the true sum.
TEST_F(NavigationTest, LevelViewShowsNumbersPastTheRangeOfAnInt) {
    GameSaver::Save().LevelProgress.Index = LevelProgress::MaxIndex;
    build = nullptr;
    app->LoadScene("Tests/Menu");
    auto& rt = ui::RectTransform::Create("Label");
    rt.GetObject().SetActive(false);
    auto& text = rt.GetObject().AddComponent<ui::Text>();
    // The format and offset are set while the object is inactive, so the first enabling already
    // uses them.
    rt.GetObject().AddComponent<LevelView>().Configure(
        {.str = "{0}", .extraNumber = std::numeric_limits<int>::max()});
    rt.GetObject().SetActive(true);
    // The sum is widened before adding, since the largest int plus anything positive would
    // overflow; the final 1 turns the index into a level number.
    EXPECT_EQ(text.GetText(), std::to_string(static_cast<long long>(LevelProgress::MaxIndex) +
                                             std::numeric_limits<int>::max() + 1));
}

TEST_F(NavigationTest, AConfiguredContainerWinsOverTheScenesOne) {
    LevelsContainer other;
    // This container names the bonus scene as its menu, while the scene's own names Tests/Menu, so
    // the path reached tells which of the two was used.
    other.SetSceneFlow({"Tests/Bonus"}, {"Tests/Bonus"}, {{"Tests/Bonus"}}, 6, 6);
    SceneWithButton<GoToMenuButton>("Tests/Game",
                                    [&](GoToMenuButton& b) { b.Configure({.container = &other}); });
    Press();
    EXPECT_EQ(ActivePath(), "Tests/Bonus");
}

// A scene that binds no LevelsContainer: pressing reports the missing collaborator and changes nothing,
// where it used to follow a null pointer.
TEST_F(NavigationTest, WithoutAContainerAPressIsAnErrorAndKeepsProgress) {
    // This path binds no container, unlike the ones registered in SetUp(), but it still runs the
    // shared builder.
    SceneRegistry::Register("Tests/Loose", [this](Scene& s) {
        if (build) build(s);
    });
    GameSaver::Save().LevelProgress.Index = 3;
    CaptureLogSink log;
    SceneWithButton<SkipLevelButton>("Tests/Loose");
    Press();
    SceneWithButton<NextLevelButton>("Tests/Loose");
    Press();
    SceneWithButton<GoToMenuButton>("Tests/Loose");
    Press();
    EXPECT_EQ(ActivePath(), "Tests/Loose");
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 3) << "a skip with nowhere to go does not count";
    // Each message must name the component and the object it sits on, so the faulty button can be
    // found in a scene.
    for (const char* who : {"SkipLevelButton", "NextLevelButton", "GoToMenuButton"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(who) + " on 'Button': no LevelsContainer"))
            << who;
}

} // namespace
