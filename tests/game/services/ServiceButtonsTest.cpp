/*
 * Drives the click sound and haptic button components through pointer taps and reads the result
 * from the audio and haptics recorders. A templated helper builds and loads a scene around the
 * component under test, and two fixed points tap on the button and beside it. The last test leaves
 * out the pointer: it hands the component an empty context and invokes the button's event
 * directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/services/haptics/HapticButton.h"
#include "game/services/haptics/HapticsManager.h"
#include "game/services/sounds/SoundPlaces.h"
#include "game/services/sounds/UIClickButton.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

class ServiceButtonsTest : public ServicesTest {
protected:
    /// A scene whose left half is a button carrying T and whose right half is empty screen.
    template <class T>
    void SceneWithButton() {
        // The lambda builds the scene when it is loaded, so the component type T is chosen by the
        // test that registers it.
        engine::SceneRegistry::Register("Tests/Buttons", [](engine::Scene& s) {
            engine::SceneObject& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<engine::ui::RectTransform>();
            canvas.AddComponent<engine::ui::Canvas>();
            auto& rt = engine::ui::RectTransform::Create("Button", &canvas.GetTransform());
            // Anchors from 0 to 0.5 across and 0 to 1 in height, with no extra size, make the
            // button fill the left half at any screen size.
            rt.SetAnchors({0, 0}, {0.5f, 1});
            rt.SetSizeDelta({0, 0});
            rt.GetObject().AddComponent<engine::ui::Image>();
            rt.GetObject().AddComponent<engine::ui::Button>();
            rt.GetObject().AddComponent<T>();
        });
        App().LoadScene("Tests/Buttons");
        App().Step();
    }
    // The two points suit a screen between 500 and 1000 units wide: x = 50 is then in the left
    // half and x = 500 in the right. Another test screen size may need other points.
    void TapButton() { App().Tap({50, 100}); }
    void TapBeside() { App().Tap({500, 100}); }
};

TEST_F(ServiceButtonsTest, UIClickButtonClicksThroughAPointerTap) {
    SceneWithButton<UIClickButton>();
    // Drops whatever was played while the scene loaded, so the counts below belong to the taps.
    Audio().ClearHistory();
    TapBeside();
    EXPECT_EQ(Audio().TotalPlays(), 0);
    TapButton();
    EXPECT_EQ(Audio().TotalPlays(), 1);
    EXPECT_EQ(Audio().PlayCount(std::string(SoundPlaces::Name(SoundPlace::UIClick))), 1);

    Sounds()->SetSoundsOn(false);
    TapButton();
    EXPECT_EQ(Audio().TotalPlays(), 1) << "the click obeys the sound switch";
}

TEST_F(ServiceButtonsTest, HapticButtonGivesTheSelectionPatternThroughAPointerTap) {
    SceneWithButton<HapticButton>();
    Haptics().Clear();
    // Not checked on its own: had this tap reached the button, the list below would hold two
    // patterns instead of one.
    TapBeside();
    TapButton();
    EXPECT_EQ(Haptics().Patterns(), std::vector<engine::HapticPattern>{engine::HapticPattern::Selection});
    HapticsManager::SetHapticsOn(false);
    TapButton();
    // Still the one entry from the first tap, so the tap with the switch off added nothing.
    EXPECT_EQ(Haptics().History().size(), 1u);
}

TEST_F(ServiceButtonsTest, AClickButtonWithoutTheProjectsSoundsStaysSilentAndSaysSo) {
    engine::CaptureLogSink log;
    engine::SceneObject& object = engine::SceneManager::GetActiveScene().CreateObject("Loose");
    object.AddComponent<engine::ui::Button>();
    object.AddComponent<UIClickButton>();
    // A context with nothing added to it, so the component finds no SoundsManager there.
    engine::Context empty(nullptr, "empty");
    object.GetComponent<UIClickButton>()->Inject(empty);
    object.GetComponent<engine::ui::Button>()->onClick.Invoke();
    // The second click is what tests the count below: two clicks must give one error, not one
    // each.
    object.GetComponent<engine::ui::Button>()->onClick.Invoke();
    EXPECT_EQ(Audio().TotalPlays(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsError("no SoundsManager"));
}

} // namespace
