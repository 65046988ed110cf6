/*
 * Covers the base classes for buttons, toggles and sliders, two layout helpers and a pooled
 * floating text. The control and layout tests build their elements on a bare canvas and compare
 * recorded callbacks or computed rectangles. The text tests load a scene with pool and world
 * interface bindings, take an instance from the pool and follow it until it lands and goes back.
 * Screen and time settings are static, so the fixtures restore those they change once the
 * application is gone.
 */
#include <gtest/gtest.h>

#include "Gearbox/ObjectPool/IObjectPool.h"
#include "Gearbox/ObjectPool/ObjectPoolInstaller.h"
#include "Gearbox/ObjectPool/PoolableObjectData.h"
#include "Gearbox/UserInterfaceManager/AbstractButton.h"
#include "Gearbox/UserInterfaceManager/AbstractSlider.h"
#include "Gearbox/UserInterfaceManager/AbstractToggle.h"
#include "Gearbox/UserInterfaceManager/RectangleExtension.h"
#include "Gearbox/UserInterfaceManager/SafeArea.h"
#include "Gearbox/UserInterfaceManager/TextEffect.h"
#include "Gearbox/WorldUI/WorldUIInstaller.h"
#include "Gearbox/WorldUI/WorldUIRenderer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/di/Prefab.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Reconfigure.h"
#include "tests/support/TestApp.h"
#include "tests/support/WorldInterfaceScene.h"

using namespace engine;
using testing_support::Reconfigure;
using namespace Gearbox::UserInterfaceManager;

namespace {

// Counts the calls the base class passes on, so a missed click and a doubled one both show in the
// total.
struct CountingButton : AbstractButton {
    int clicks = 0;
    void OnButtonClick() override { ++clicks; }
};
struct CountingToggle : AbstractToggle {
    // Keeps each value in order of arrival, so an unexpected extra call shows up as well as a
    // wrong value.
    std::vector<bool> values;
    void OnValueChanged(bool v) override { values.push_back(v); }
};
struct CountingSlider : AbstractSlider {
    std::vector<float> values;
    void OnValueChanged(float v) override { values.push_back(v); }
};

// Offers an empty scene with one canvas, and Element to place rectangles on it.
class ToolkitControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<testing_support::TestApp>();
        app->LoadEmptyScene();
        canvas = &ui::RectTransform::Create("Canvas");
        canvas->GetObject().AddComponent<ui::Canvas>();
    }
    void TearDown() override {
        // The application goes first, so that nothing in it is still running when the static
        // settings change back.
        app.reset();
        Screen::Reset();
        Time::timeScale = 1;
    }
    // Anchors and pivot sit in the canvas's lower left corner, so pos is the element's own lower
    // left corner in canvas units.
    ui::RectTransform& Element(const std::string& name, Vec2 pos, Vec2 size) {
        auto& rt = ui::RectTransform::Create(name, &canvas->GetTransform());
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return rt;
    }
    std::unique_ptr<testing_support::TestApp> app;
    ui::RectTransform* canvas = nullptr;
};

TEST_F(ToolkitControlsTest, ControlBasesHearTheirControlOnlyWhileEnabled) {
    auto& rt = Element("Button", {0, 0}, {200, 200});
    rt.GetObject().AddComponent<ui::Image>();
    rt.GetObject().AddComponent<ui::Button>();
    auto& b = rt.GetObject().AddComponent<CountingButton>();
    app->Step();
    app->Tap({50, 50});
    app->Step();
    b.SetEnabled(false);
    app->Tap({50, 50});
    app->Step();
    b.SetEnabled(true); // re-enabled: still one subscription
    app->Tap({50, 50});
    app->Step();
    // Three taps were made, the middle one while disabled. A second subscription on re-enabling
    // would count the last tap twice and give 3.
    EXPECT_EQ(b.clicks, 2);

    SceneObject& o = SceneObject::Create("Controls");
    auto& toggle = o.AddComponent<ui::Toggle>();
    auto& t = o.AddComponent<CountingToggle>();
    auto& slider = o.AddComponent<ui::Slider>();
    auto& s = o.AddComponent<CountingSlider>();
    EXPECT_TRUE(t.values.empty() && s.values.empty()) << "no call on enabling";
    toggle.SetIsOn(false);
    slider.SetValue(0.5f);
    // The changes to true and 0.7 below come after this, so neither may appear in the recorded
    // values.
    t.SetEnabled(false);
    s.SetEnabled(false);
    toggle.SetIsOn(true);
    slider.SetValue(0.7f);
    EXPECT_EQ(t.values, std::vector<bool>{false});
    EXPECT_EQ(s.values, std::vector<float>{0.5f});
}

TEST_F(ToolkitControlsTest, SafeAreaAnchorsToTheDeviceSafeArea) {
    // Both screen values must be set before the object is activated, because the anchors are
    // checked right after that, with no frame in between.
    Screen::SetSize(1000, 2000);
    Screen::SetSafeArea(Rect(0, 100, 1000, 1800));
    SceneObject& o = SceneObject::Create("Safe", &canvas->GetTransform());
    o.SetActive(false);
    o.AddComponent<ui::RectTransform>();
    o.AddComponent<SafeArea>();
    o.SetActive(true);
    auto* rt = o.GetComponent<ui::RectTransform>();
    // The anchors are fractions of the screen: 100 / 2000 is 0.05 at the bottom and (100 + 1800) /
    // 2000 is 0.95 at the top; the full width gives 0 and 1.
    EXPECT_EQ(rt->AnchorMin(), Vec2(0, 0.05f));
    EXPECT_EQ(rt->AnchorMax(), Vec2(1, 0.95f));
}

TEST_F(ToolkitControlsTest, SetAnchorsToCornersKeepsThePlaceAndStretches) {
    auto& parent = Element("Parent", {0, 0}, {1000, 500});
    auto& child = ui::RectTransform::Create("Child", &parent.GetTransform());
    // With the default centred anchors and pivot the middle lies at (500 - 100, 250 + 50) = (400,
    // 300). The child thus spans 250 to 550 of 1000 in x and 250 to 350 of 500 in y, which gives
    // the anchors 0.25, 0.55, 0.5 and 0.7 below.
    child.SetSizeDelta({300, 100});
    child.SetAnchoredPosition({-100, 50});
    const Rect before = child.WorldRect();
    RectangleExtension::SetAnchorsToCorners(child);
    EXPECT_EQ(child.AnchorMin(), Vec2(0.25f, 0.5f));
    EXPECT_EQ(child.AnchorMax(), Vec2(0.55f, 0.7f));
    EXPECT_EQ(child.OffsetMin(), Vec2(0, 0));
    EXPECT_EQ(child.OffsetMax(), Vec2(0, 0));
    const Rect after = child.WorldRect();
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
    EXPECT_NEAR(after.width, before.width, 1e-3f);
    EXPECT_NEAR(after.height, before.height, 1e-3f);
    // The anchors are 0.3 of the width apart, so doubling the parent to 2000 makes the child 600
    // wide.
    parent.SetSizeDelta({2000, 500});
    EXPECT_NEAR(child.Size().x, 600, 1e-3f) << "stretches with the parent now";
}

class TextEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<testing_support::TestApp>();
        PrefabRegistry::Register("Test Floating Text", [](SceneObject& root) {
            auto& rt = root.AddComponent<ui::RectTransform>();
            // Anchored positions then count from the canvas's lower left corner, which the landing
            // check relies on.
            rt.SetAnchors({0, 0}, {0, 0});
            auto& text = root.AddComponent<ui::Text>();
            auto& fx = root.AddComponent<TextEffect>();
            // The renderer name must match the one given to the world canvas in the scene below.
            fx.Configure({.text = &text, .worldRenderer = "Main"});
        });
        data = &AssetDatabase::LoadFromText<Gearbox::ObjectPool::PoolableObjectData>(
            "Floating Text", R"({"_template": "Test Floating Text"})");
        SceneRegistry::Register("Tests/TextEffect", [](Scene& s) {
            Gearbox::WorldUI::WorldUIInstaller().InstallBindings(s.GetContext());
            Gearbox::ObjectPool::ObjectPoolInstaller().InstallBindings(s.GetContext());
            testing_support::AddMainCamera(s);
            testing_support::AddWorldCanvas(s, "Canvas", "Main");
        });
        app->LoadScene("Tests/TextEffect");
        pool = &SceneManager::GetActiveScene().GetContext().Resolve<Gearbox::ObjectPool::IObjectPool>();
    }
    void TearDown() override {
        app.reset();
        // Comes after the application is gone, since data points into this database and the pool
        // was given that reference.
        AssetDatabase::Clear();
        Time::timeScale = 1;
    }
    std::unique_ptr<testing_support::TestApp> app;
    const Gearbox::ObjectPool::PoolableObjectData* data = nullptr;
    Gearbox::ObjectPool::IObjectPool* pool = nullptr;
};

TEST_F(TextEffectTest, FliesToTheCornerInRealTimeAndReturnsToThePool) {
    SceneObject* o = pool->GetObject(*data);
    ASSERT_NE(o, nullptr);
    auto* fx = o->GetComponent<TextEffect>();
    int ended = 0;
    Vec2 landed{0, 0};
    auto* rect = o->GetComponent<ui::RectTransform>();
    Time::timeScale = 0; // the flight ignores the pause
    fx->SpawnAndGoToRightUpperCorner("+25", {0, 0, 10}, [&] {
        ++ended;
        // Taken inside the callback, because a return to the pool detaches the object and its
        // anchored position would no longer refer to the canvas.
        landed = rect->AnchoredPosition();
    });
    EXPECT_EQ(o->GetComponent<ui::Text>()->GetText(), "+25");
    // Spawning moved the text under the canvas of its renderer and put it at the screen point of
    // the given world position.
    EXPECT_EQ(o->GetTransform().Parent()->GetObject().Name(), "Canvas");
    const Vec3 screen = Camera::Main()->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(o->GetTransform().Position().x, screen.x, 1e-3f);
    EXPECT_NEAR(o->GetTransform().Position().y, screen.y, 1e-3f);
    // The flight must end between 0.9 s and 1.1 s of real time; with a time scale of 0, a run on
    // game time would not progress at all.
    app->StepSeconds(0.9f);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(o->ActiveSelf());
    app->StepSeconds(0.2f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(o->ActiveSelf()) << "back in the pool";
    // The canvas is 1080x1920 units: 150 left of and 250 below its top right corner.
    EXPECT_EQ(landed, Vec2(930, 1670));
    EXPECT_EQ(pool->GetObject(*data), o) << "re-used";
}

TEST_F(TextEffectTest, SpawnInTheWorldWithoutARenderer) {
    SceneObject* o = pool->GetObject(*data);
    auto* fx = o->GetComponent<TextEffect>();
    // Changes this one instance, not the prefab. Without a renderer name the position is used as a
    // world position and is not projected onto a canvas.
    Reconfigure<TextEffect>(*fx, [](auto& c) { c.worldRenderer.clear(); });
    fx->Spawn("+", {1, 2, 3});
    EXPECT_EQ(o->GetTransform().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(o->GetComponent<ui::Text>()->GetText(), "+");
}

} // namespace
