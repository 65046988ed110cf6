/*
 * Drives the window manager through open, close and go-back sequences in a headless app, checking
 * which windows are listed, active or still closing. The fixture registers window prefabs and
 * loads the WindowData assets that name them; a test then loads a scene whose context binds the
 * manager, and `manager` is null until that is done. Windows A and B fade for half a second while
 * C closes at once, so a test can stop in the middle of a closing by stepping less than 0.5
 * seconds. The asset database and the time scale outlive a single test, so TearDown resets both.
 */
#include <gtest/gtest.h>

#include "Gearbox/Tweens/CanvasAlphaTween.h"
#include "Gearbox/UserInterfaceManager/AnimationWindow.h"
#include "Gearbox/UserInterfaceManager/CloseCurrentWindowButton.h"
#include "Gearbox/UserInterfaceManager/OpenWindowButton.h"
#include "Gearbox/UserInterfaceManager/OpenWindowOnCreate.h"
#include "Gearbox/UserInterfaceManager/TweenAnimationWindow.h"
#include "Gearbox/UserInterfaceManager/Window.h"
#include "Gearbox/UserInterfaceManager/WindowData.h"
#include "Gearbox/UserInterfaceManager/WindowInstaller.h"
#include "Gearbox/UserInterfaceManager/WindowsManager.h"
#include "Gearbox/UserInterfaceManager/WindowsManagerInstaller.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/Context.h"
#include "engine/di/Prefab.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestApp.h"

using namespace engine;
using namespace Gearbox::UserInterfaceManager;

namespace {

// A full-screen window that fades out over `closeTime` seconds (no fade with 0) and has a close button at
// its lower-left corner and an open-other button beside it.
void BuildWindow(SceneObject& root, float closeTime, WindowData* other) {
    // The root goes inactive before any component is added, so the window does not run while its
    // tween and buttons are still being configured.
    root.SetActive(false);
    auto& rt = root.AddComponent<ui::RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the window over its whole parent,
    // whatever the parent's size.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    root.AddComponent<ui::CanvasGroup>();
    root.AddComponent<WindowInstaller>();
    root.AddComponent<Window>();
    auto& anim = root.AddComponent<TweenAnimationWindow>();
    // With a time of 0 no tween is added and the window has nothing to wait for, so CloseWindow
    // finishes within the call. The test of closed windows relies on this with window C.
    if (closeTime > 0) {
        auto& fade = root.AddComponent<Gearbox::Tweens::CanvasAlphaTween>();
        fade.Configure({.ignoreTimeScale = true, .duration = closeTime});
        fade.Configure({.startAlpha = 1, .endAlpha = 0});
        anim.Configure({.closeStraight = true, .closeTweens = {&fade}});
    }
    auto& close = ui::RectTransform::Create("Close", &root.GetTransform());
    // Anchors and pivot all sit in the lower-left corner, so this button covers 0 to 100 canvas
    // units both ways. The open button below uses the same setup shifted by 200, so it covers x
    // from 200 to 300 and the two never overlap.
    close.SetAnchors({0, 0}, {0, 0});
    close.SetPivot({0, 0});
    close.SetSizeDelta({100, 100});
    close.GetObject().AddComponent<ui::Image>();
    close.GetObject().AddComponent<ui::Button>();
    close.GetObject().AddComponent<CloseCurrentWindowButton>();
    if (other) {
        auto& open = ui::RectTransform::Create("Open", &root.GetTransform());
        open.SetAnchors({0, 0}, {0, 0});
        open.SetPivot({0, 0});
        open.SetSizeDelta({100, 100});
        open.SetAnchoredPosition({200, 0});
        open.GetObject().AddComponent<ui::Image>();
        open.GetObject().AddComponent<ui::Button>();
        open.GetObject().AddComponent<OpenWindowButton>().Configure({.window = other});
    }
}

class WindowsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<testing_support::TestApp>();
        PrefabRegistry::Register("Test Canvas", [](SceneObject& root) {
            root.AddComponent<ui::RectTransform>();
            root.AddComponent<ui::Canvas>();
        });
        // `b` is still null on this line. Capturing `this` makes the builder read the member when
        // it runs, after `b` has been loaded below; capturing the value here would leave window A
        // without its open button.
        PrefabRegistry::Register("Test Window A", [this](SceneObject& r) { BuildWindow(r, 0.5f, b); });
        PrefabRegistry::Register("Test Window B", [](SceneObject& r) { BuildWindow(r, 0.5f, nullptr); });
        PrefabRegistry::Register("Test Window C", [](SceneObject& r) { BuildWindow(r, 0.0f, nullptr); });
        // Each asset refers to its prefab by the registered name, so these strings must match the
        // names used above.
        a = &AssetDatabase::LoadFromText<WindowData>("Window A", R"({"_windowTemplate": "Test Window A"})");
        b = &AssetDatabase::LoadFromText<WindowData>("Window B", R"({"_windowTemplate": "Test Window B"})");
        c = &AssetDatabase::LoadFromText<WindowData>("Window C", R"({"_windowTemplate": "Test Window C"})");
    }
    void TearDown() override {
        // The app goes before the database is cleared, because the windows in its scene hold
        // pointers to the WindowData assets.
        app.reset();
        AssetDatabase::Clear();
        // The AnimationWindow test leaves the scale at 0, which would freeze scaled time in the
        // tests that follow.
        Time::timeScale = 1;
    }
    // Loads a scene with a manager bound in its context. A name such as "Test Canvas" becomes
    // {"_canvas": "Test Canvas"}, while an empty one gives {} and leaves the manager without a
    // canvas template. The builder captures the name by value because the registry keeps the
    // lambda beyond this call's argument.
    void LoadScene(const std::string& canvasTemplate) {
        SceneRegistry::Register("Tests/Windows", [canvasTemplate](Scene& s) {
            const std::string json =
                canvasTemplate.empty() ? "{}" : R"({"_canvas": ")" + canvasTemplate + "\"}";
            AssetDatabase::LoadFromText<WindowsManagerInstaller>("Windows Manager", json)
                .InstallBindings(s.GetContext());
        });
        app->LoadScene("Tests/Windows");
        // The cast gives null if the context binds some other implementation of the interface.
        manager = dynamic_cast<WindowsManager*>(
            &SceneManager::GetActiveScene().GetContext().Resolve<IWindowsManager>());
    }
    // Names of the manager's open windows in its own order, the lowest first: B opened over A
    // gives "Window A", "Window B". A window that is listed but no longer open gets the suffix "
    // (closing)", so one comparison covers both order and state.
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (Window* w : manager->OpenWindows())
            names.push_back(w->GetObject().Name() + (w->IsOpen() ? "" : " (closing)"));
        return names;
    }
    using Names = std::vector<std::string>;

    std::unique_ptr<testing_support::TestApp> app;
    WindowsManager* manager = nullptr;
    // Owned by the AssetDatabase, so these are dead once TearDown clears it.
    WindowData *a = nullptr, *b = nullptr, *c = nullptr;
};

// Without a canvas template the manager has to supply a parent itself, and the first OpenWindow
// creates it.
TEST_F(WindowsManagerTest, FirstOpenMakesAContainerAndTheWindow) {
    LoadScene("");
    manager->OpenWindow(a);
    ASSERT_NE(manager->WindowsContainer(), nullptr);
    EXPECT_EQ(manager->WindowsContainer()->GetObject().Name(), "Windows Container");
    Window* w = manager->GetWindowByData(a);
    ASSERT_NE(w, nullptr);
    // The window object takes the name of its WindowData asset, not that of the prefab, which is
    // "Test Window A".
    EXPECT_EQ(w->GetObject().Name(), "Window A");
    EXPECT_EQ(w->GetTransform().Parent(), manager->WindowsContainer());
    EXPECT_EQ(w->Data(), a);
    EXPECT_TRUE(w->IsOpen());
    EXPECT_TRUE(w->IsActive());
    EXPECT_EQ(Listed(), Names{"Window A"});
}

// With a template the windows hang directly under the canvas instance instead of under a container
// made by the manager.
TEST_F(WindowsManagerTest, WindowsAreCreatedUnderTheCanvasTemplate) {
    LoadScene("Test Canvas");
    manager->OpenWindow(a);
    ASSERT_NE(manager->CanvasInstance(), nullptr);
    EXPECT_EQ(manager->GetWindowByData(a)->GetTransform().Parent(),
              &manager->CanvasInstance()->GetTransform());
}

// Passing true closes the top window first and opens the new one only when that closing ends. A
// needs 0.5 seconds: after 0.3 it is still closing, and after 0.6 it is gone and B is open.
TEST_F(WindowsManagerTest, OpeningWithCloseWaitsForTheLastWindowToClose) {
    LoadScene("Test Canvas");
    manager->OpenWindow(a);
    manager->OpenWindow(b, true);
    EXPECT_EQ(Listed(), Names{"Window A (closing)"});
    // B's object already exists at this point, only inactive, so the lookup returns a window and
    // not null.
    EXPECT_FALSE(manager->GetWindowByData(b)->IsActive()) << "B waits for A's closing";

    manager->OpenWindow(c, true); // the top window is still closing: the request is dropped
    app->StepSeconds(0.3f);
    EXPECT_EQ(Listed(), Names{"Window A (closing)"});
    app->StepSeconds(0.3f);
    EXPECT_EQ(Listed(), Names{"Window B"});
    EXPECT_FALSE(manager->GetWindowByData(a)->IsActive());
    // The lookup has to find a window here too: the dropped request still created C, but left it
    // inactive and did not queue it behind B.
    EXPECT_FALSE(manager->GetWindowByData(c)->IsActive());
}

// Passing false stacks the new window over the current one, which stays open. Going back then
// closes the top window and leaves the one below; 0.6 seconds cover the 0.5 second fade.
TEST_F(WindowsManagerTest, OpeningOverAndGoingBack) {
    LoadScene("Test Canvas");
    manager->OpenWindow(a);
    manager->OpenWindow(b, false);
    EXPECT_EQ(Listed(), (Names{"Window A", "Window B"}));
    manager->OpenWindow(b, false); // already open: nothing
    EXPECT_EQ(Listed(), (Names{"Window A", "Window B"}));
    manager->OpenPreviousWindow(true);
    app->StepSeconds(0.6f);
    EXPECT_EQ(Listed(), Names{"Window A"});
    manager->OpenPreviousWindow(true); // fewer than two: nothing
    EXPECT_EQ(Listed(), Names{"Window A"});

    // Reopening the top window closes it and opens it again.
    manager->OpenWindow(a, true);
    EXPECT_EQ(Listed(), Names{"Window A (closing)"});
    app->StepSeconds(0.6f);
    EXPECT_EQ(Listed(), Names{"Window A"});
    EXPECT_TRUE(manager->GetWindowByData(a)->IsActive());
}

// Separates two cases: closing a window that was never created logs an error, while closing one
// that exists but is already closed is silent.
TEST_F(WindowsManagerTest, ClosingUnknownAndClosedWindows) {
    LoadScene("");
    CaptureLogSink log;
    manager->CloseWindow(b);
    // The message says that no window named 'Window B' was found.
    EXPECT_TRUE(log.ContainsError("Окно с именем 'Window B' не найдено"));
    EXPECT_EQ(manager->GetWindowByData(b), nullptr);

    manager->OpenWindow(c);
    manager->CloseWindow(c); // no close tweens: closed within the call
    EXPECT_TRUE(Listed().empty());
    // A closed window is deactivated and kept, so it can still be looked up by its data.
    EXPECT_FALSE(manager->GetWindowByData(c)->IsActive());
    // Drops the earlier not-found error, so the count below covers only the last CloseWindow.
    log.Clear();
    manager->CloseWindow(c); // created but closed: nothing, no error
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(WindowsManagerTest, WindowButtonsDrivenByTaps) {
    LoadScene("Test Canvas");
    manager->OpenWindow(a);
    app->Step();
    // Headless screen is 540x960: canvas scale 0.5, the buttons are 50 pixels wide.
    app->Tap({110, 20}); // A's open button: closes A, then opens B
    app->Step();
    // The pointer is used again after A has closed and reopened. That works because the manager
    // reuses the window object instead of destroying it.
    auto* openButton = manager->GetWindowByData(a)->GetObject().FindChild("Open")->GetComponent<ui::Button>();
    EXPECT_FALSE(openButton->Interactable()) << "locked against a second press";
    app->StepSeconds(0.6f);
    EXPECT_EQ(Listed(), Names{"Window B"});

    app->Tap({20, 20}); // B's close-current button
    app->StepSeconds(0.6f);
    EXPECT_TRUE(Listed().empty());

    manager->OpenWindow(a);
    app->Step();
    EXPECT_TRUE(openButton->Interactable()) << "unlocked when its window opens again";
}

// The window is listed as soon as the scene has loaded, without the test stepping the app or
// calling OpenWindow.
TEST_F(WindowsManagerTest, OpenWindowOnCreateOpensTheFirstWindow) {
    SceneRegistry::Register("Tests/WindowsOnCreate", [this](Scene& s) {
        auto installer = std::make_shared<WindowsManagerInstaller>();
        installer->InstallBindings(s.GetContext());
        s.CreateObject("Opener").AddComponent<OpenWindowOnCreate>().Configure({.window = a});
    });
    app->LoadScene("Tests/WindowsOnCreate");
    manager = dynamic_cast<WindowsManager*>(
        &SceneManager::GetActiveScene().GetContext().Resolve<IWindowsManager>());
    EXPECT_EQ(Listed(), Names{"Window A"});
}

// This window has no tweens: its closing lasts closeAnimTime, 2 seconds, counted in unscaled time.
// With the time scale at 0 it is still active after 1.9 seconds and closed after 2.1.
TEST_F(WindowsManagerTest, AnimationWindowClosesAfterItsTimeInRealSeconds) {
    PrefabRegistry::Register("Test Window Anim", [](SceneObject& root) {
        root.SetActive(false);
        root.AddComponent<Window>();
        root.AddComponent<Animator>();
        root.AddComponent<AnimationWindow>().Configure({.closeAnimTime = 2});
    });
    auto& d =
        AssetDatabase::LoadFromText<WindowData>("Window Anim", R"({"_windowTemplate": "Test Window Anim"})");
    LoadScene("");
    manager->OpenWindow(&d);
    Window* w = manager->GetWindowByData(&d);
    // Opening and closing reach the animator through the "IsOpen" bool, which drops at the start
    // of the closing while the window itself stays active until the time is up.
    EXPECT_TRUE(w->GetComponent<Animator>()->GetBool("IsOpen"));
    Time::timeScale = 0;
    manager->CloseWindow(&d);
    EXPECT_FALSE(w->GetComponent<Animator>()->GetBool("IsOpen"));
    app->StepSeconds(1.9f);
    EXPECT_TRUE(w->IsActive());
    app->StepSeconds(0.2f);
    EXPECT_FALSE(w->IsActive());
    EXPECT_TRUE(Listed().empty());
}

} // namespace
