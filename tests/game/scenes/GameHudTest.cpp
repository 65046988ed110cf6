// The coin counter and the settings switches of the real game scene, played through pointer presses at
// their rectangles: the counter pops and follows the amount, flashes red when a purchase is refused, and
// the sound and haptics switches persist across a restart and silence the board's merge.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioServer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/render/Camera.h"
#include "engine/services/DesktopHaptics.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/catalogues/BallsContainer.h"
#include "game/hud/CurrencyView.h"
#include "game/merge/Cell.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager3D.h"
#include "game/save/Currency.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/templates/HudSprites.h"
#include "game/services/sounds/SoundsContainer.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/game/scenes/GameScenesTest.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// LoadGame() sets the coins, loads the scene and finds the counter's parts; the tests then tap or
// change the currency and read the result from the label's text and colour and the panel's scale.
// Waiting times are multiples of the configured tween duration, so they follow a change of the
// config.
class GameHudTest : public GameScenePastTutorialTest {
protected:
    void LoadGame(int coins) {
        // Set before the scene loads, so the counter starts at this amount and a later change is
        // the first one it has to show.
        Currency::SetValue(CurrencyType::Coins, coins);
        LoadGameScene();
        auto* amount = App().FindObject("Amount");
        ASSERT_NE(amount, nullptr);
        counter = amount->GetComponent<CurrencyView>();
        label = amount->GetComponent<engine::ui::Text>();
        ASSERT_NE(counter, nullptr);
        ASSERT_NE(label, nullptr);
        panel = &App().FindObject("Coin Counter")->GetTransform();
    }

    static const GameSceneHudConfig& Hud() {
        return engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName).GetHud();
    }
    static float FlashTime() { return Hud().coinCounter.tween.duration; }
    std::string Shown() const { return label->PlainText(); }
    // Compares for the exact flash colour, so a label partly faded towards its normal colour does
    // not count as red.
    bool Red() const { return label->GetColor() == CurrencyView::kFlashColor; }

    engine::ui::Toggle& ToggleOf(const std::string& name) {
        return *App().FindObject(name)->GetComponent<engine::ui::Toggle>();
    }
    // Joins the sprites of the back and its icon with a space, as in "ToggleOn SoundOn", so one
    // comparison covers both.
    std::string SpritesOf(const std::string& name) {
        auto* object = App().FindObject(name);
        return object->GetComponent<engine::ui::Image>()->sprite + " " +
               object->GetTransform().Find("Icon")->GetObject().GetComponent<engine::ui::Image>()->sprite;
    }

    /// The ball of cell `from` dragged onto the equal ball of cell `to`, as a player merges them: held past
    /// the board's click time, moved there and released.
    void Merge(int from, int to) {
        // Works only for a cell that holds a ball. Both ends are worked out before the press,
        // while the balls still rest in their cells.
        auto screen = [this](int cell) {
            const Vec3 s = engine::Camera::Main()->WorldToScreenPoint(
                board->Cells().at(static_cast<std::size_t>(cell))->Item()->GetTransform().Position());
            return Vec2(s.x, s.y);
        };
        const Vec2 a = screen(from), b = screen(to);
        App().PointerDown(a);
        App().StepSeconds(0.3f);
        // One frame per sixth of the way, so the board sees a moving pointer; the last step, 6/6,
        // lands exactly on the target.
        for (int i = 1; i <= 6; ++i) {
            App().PointerMove(a + (b - a) * (static_cast<float>(i) / 6.0f));
            App().Step();
        }
        App().PointerUp(b);
        App().StepSeconds(1.0f);
    }

    // Filled by LoadGame() alone and pointing into the scene it loaded. After a restart through
    // LoadGameScene() they must not be read until LoadGame() has run again.
    CurrencyView* counter = nullptr;
    engine::ui::Text* label = nullptr;
    engine::Transform* panel = nullptr;
};

TEST_F(GameHudTest, TheCounterPopsOnAChangeAndRestsAtItsSizeShowingTheNewAmount) {
    LoadGame(950);
    EXPECT_EQ(Shown(), " 950");
    // Measured, not taken as 1, so the checks hold at whatever scale the panel is laid out.
    const Vec3 rest = panel->LocalScale();

    Currency::IncreaseValue(CurrencyType::Coins, 250); // as a sale or a broken bottle pays
    // 950 + 250 = 1200, shown as 1.2K with no frame stepped in between: the text follows the
    // change at once and only the pop takes time.
    EXPECT_EQ(Shown(), " 1.2K") << "the new amount, shortened";
    App().StepSeconds(FlashTime() * 0.9f);
    EXPECT_GT(panel->LocalScale().x, rest.x * 1.05f) << "popping out";
    App().StepSeconds(FlashTime() * 1.5f);
    // By now 2.4 durations have passed. The comparison is exact, so a pop that left a small
    // remainder in the scale would fail.
    EXPECT_EQ(panel->LocalScale(), rest) << "back at its size after the animation";
    EXPECT_EQ(Shown(), " 1.2K");
    EXPECT_FALSE(Red()) << "a change is no refusal";
}

// The buy button refuses through BallsContainer.TryBuyBall, which raises Currency::onNotEnoughCurrency.
TEST_F(GameHudTest, ARefusedPurchaseFlashesRedForTheTweenAndTwoRefusalsRestartTheFlash) {
    LoadGame(0);
    const auto* container = engine::SceneManager::GetActiveScene().GetContext().TryResolve<BallsContainer>();
    ASSERT_NE(container, nullptr);
    // With no coins, only a price above zero makes the purchase fail.
    ASSERT_GT(container->GetBuyPrice(), 0);
    const engine::Color normal = label->GetColor();
    const auto savedBoard = merge_test::SavedLevels();

    TapElement("Buy Button");
    EXPECT_TRUE(Red());
    EXPECT_EQ(Shown(), " 0") << "the amount does not change";
    EXPECT_EQ(merge_test::SavedLevels(), savedBoard) << "nothing was bought";
    // In flash lengths, leaving out the taps' own frames: the second refusal comes at 0.6, the
    // check at 1.2 is past the first flash but 0.6 into the second, and the one at 1.8 is past
    // both.
    App().StepSeconds(FlashTime() * 0.6f);
    TapElement("Buy Button"); // a second refusal mid-flash
    App().StepSeconds(FlashTime() * 0.6f);
    EXPECT_TRUE(Red()) << "past the first flash's end the second one still shows";
    App().StepSeconds(FlashTime() * 0.6f);
    EXPECT_FALSE(Red()) << "one flash length after the second refusal";
    EXPECT_EQ(label->GetColor(), normal);
    EXPECT_EQ(Shown(), " 0");
}

TEST_F(GameHudTest, TheFlashRunsInRealTimeAndADisabledCounterComesBackInItsColour) {
    LoadGame(0);
    engine::Time::timeScale = 0.0f; // a paused game still shows the refusal end
    Currency::NotEnoughCurrency(CurrencyType::Coins);
    App().Step();
    EXPECT_TRUE(Red());
    // The margin of 0.05 s covers the rounding of the flash's end to whole frames.
    App().StepSeconds(FlashTime() + 0.05f);
    EXPECT_FALSE(Red());
    // The time scale is global, so it is put back before the second half.
    engine::Time::timeScale = 1.0f;

    Currency::NotEnoughCurrency(CurrencyType::Coins);
    App().Step();
    ASSERT_TRUE(Red());
    // No frame runs between hiding, paying and showing, so the colour and the amount must be right
    // as soon as the panel is active again, without waiting for an update.
    panel->GetObject().SetActive(false);
    Currency::SetValue(CurrencyType::Coins, 70);
    panel->GetObject().SetActive(true);
    EXPECT_FALSE(Red()) << "a flash cut short by hiding does not stay red";
    EXPECT_EQ(Shown(), " 70") << "and the amount changed meanwhile shows";
}

// `name` is both the switch's object name and the source of the test's name. `saved` reads the
// save when called, so it also gives the value after a restart.
struct SwitchCase {
    const char* name;
    const char* onLook;
    const char* offLook;
    bool (*saved)();
};

class GameHudSwitchTest : public GameHudTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(GameHudSwitchTest, ATapSwitchesOffPersistsAcrossARestartAndSilencesTheMerge) {
    const SwitchCase& c = GetParam();
    // Four equal balls allow two merges: cells 0 and 1 with the switch off, 2 and 3 with it on
    // again.
    merge_test::GivenBoardProfile({0, 0, 0, 0});
    LoadGame(0);
    EXPECT_EQ(SpritesOf(c.name), c.onLook);
    TapElement(c.name);
    EXPECT_FALSE(c.saved());
    EXPECT_FALSE(ToggleOf(c.name).IsOn());
    EXPECT_EQ(SpritesOf(c.name), c.offLook);

    FreshProcess();
    LoadGameScene();
    EXPECT_FALSE(c.saved()) << "the switch survives the restart";
    EXPECT_FALSE(ToggleOf(c.name).IsOn());
    EXPECT_EQ(SpritesOf(c.name), c.offLook);

    auto& audio = *engine::AudioSystem::Current().NullServer();
    auto& haptics = dynamic_cast<engine::DesktopHaptics&>(engine::PlatformServices::Haptics());
    const std::string chime = engine::AssetDatabase::Get<SoundsContainer>("SoundsContainer")
                                  .GetSound(SoundPlace::Merge)
                                  .Clip->Name();
    const bool soundSwitch = std::string(c.name) == "Sound Toggle";
    // Cleared right before the merge, so sounds and vibrations from loading or from the tap are
    // not counted.
    audio.ClearHistory();
    haptics.Clear();
    Merge(0, 1);
    // Without this, a drag that merged nothing would pass as silence.
    ASSERT_EQ(board->Cells().at(0)->Item(), nullptr) << "the merge happened";
    // Each switch silences only its own output: with sound off there are 0 chimes and 1 vibration,
    // with haptics off 1 chime and 0 vibrations.
    EXPECT_EQ(audio.PlayCount(chime), soundSwitch ? 0 : 1);
    EXPECT_EQ(haptics.Patterns().size(), soundSwitch ? 1u : 0u);

    TapElement(c.name);
    EXPECT_TRUE(c.saved());
    EXPECT_EQ(SpritesOf(c.name), c.onLook);
    audio.ClearHistory();
    haptics.Clear();
    Merge(2, 3);
    EXPECT_EQ(audio.PlayCount(chime), 1) << "switched on again, the merge sounds";
    EXPECT_EQ(haptics.Patterns().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, GameHudSwitchTest,
    testing::Values(SwitchCase{"Sound Toggle", "ToggleOn SoundOn", "ToggleOff SoundOff",
                               [] { return GameSaver::Save().Settings.SoundsOn; }},
                    SwitchCase{"Haptic Toggle", "ToggleOn HapticOn", "ToggleOff HapticOff",
                               [] { return GameSaver::Save().Settings.HapticsOn; }}),
    [](const auto& info) {
        // Keeps the part before the first space, since GoogleTest names cannot hold one: "Sound
        // Toggle" becomes "Sound".
        return std::string(info.param.name).substr(0, std::string(info.param.name).find(' '));
    });

} // namespace
