// The cheats panel of the real game scene, played through pointer presses: the corner keypad opens the
// cheats window on the unlock sequence whatever came before, the developer key opens it on a desktop build,
// and its controls grant coins, put a ball of the chosen level on the board and switch the saved ball and
// piece modes that the next run reads; the frame-rate label reads 60 at a steady 60 Hz.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gearbox/UserInterfaceManager/Window.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/catalogues/BallsContainer.h"
#include "game/cheats/CheatsWindowListener.h"
#include "game/merge/Cell.h"
#include "game/merge/DraggableObject.h"
#include "game/run/BallBouncer.h"
#include "game/save/Currency.h"
#include "game/scenes/templates/cheats/CheatsConfig.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/game/scenes/CheatsKeypad.h"
#include "tests/game/scenes/GameScenesTest.h"

using engine::Vec2;

namespace {

// The helpers act on the running app through its pointer and look objects up by name on each call,
// so they keep working after a test loads the scene a second time. The object names in the tests
// must match those the scene gives its objects.
class GameCheatsTest : public GameScenePastTutorialTest {
protected:
    static const CheatsConfig& Config() {
        return engine::AssetDatabase::Get<CheatsConfig>(CheatsConfig::kAssetName);
    }
    void Press(int digit) { cheats_test::PressKeypad(App(), std::to_string(digit)); }
    void PressAll(const std::string& digits) { cheats_test::PressKeypad(App(), digits); }
    // Gives null when the object or its Window is not there, and Open() then reads as closed, so a
    // closed-window check alone does not prove that the window exists.
    Gearbox::UserInterfaceManager::Window* CheatsWindow() {
        auto* object = App().FindObject("CheatsWindow");
        return object ? object->GetComponent<Gearbox::UserInterfaceManager::Window>() : nullptr;
    }
    bool Open() {
        auto* w = CheatsWindow();
        return w && w->IsOpen();
    }
    void OpenWithKeypad() {
        PressAll(Config().GetKeypad().queue);
        ASSERT_TRUE(Open());
        // One more frame before the caller reads or taps the window's controls.
        App().Step();
    }
    std::string TextOf(const std::string& name) {
        return App().FindObject(name)->GetComponentInChildren<engine::ui::Text>()->PlainText();
    }
    /// Opens a named dropdown of the window and chooses the option `index` on its list.
    void Choose(const std::string& dropdown, int index) {
        TapElement(dropdown);
        auto* control = App().FindObject(dropdown)->GetComponent<engine::ui::Dropdown>();
        // The items are read after the tap because the list has to be open by then. The bound
        // check comes before the indexing, and `index` counts from 0.
        const auto items = control->ListItems();
        ASSERT_LT(static_cast<std::size_t>(index), items.size()) << dropdown << " opens its list";
        App().Tap(items[static_cast<std::size_t>(index)]
                      ->GetComponent<engine::ui::RectTransform>()
                      ->WorldRect()
                      .Center());
        App().Step();
        EXPECT_FALSE(control->IsExpanded());
    }
};

// `before` holds the digits pressed ahead of the real sequence. `name` becomes the test's suffix,
// so GoogleTest needs it unique and free of spaces.
struct PressCase {
    const char* name;
    std::string before;
};

class GameCheatsSequenceTest : public GameCheatsTest, public testing::WithParamInterface<PressCase> {};

TEST_P(GameCheatsSequenceTest, TheSequenceOpensTheWindowOnItsLastPress) {
    LoadGameScene();
    const std::string queue = Config().GetKeypad().queue;
    // Sends the earlier digits and the sequence without its last digit, so the sequence must have
    // at least one. With `before` "1" and a sequence of n digits, n presses have gone in here and
    // the window must still be shut: the number of presses alone must not open it.
    PressAll(GetParam().before + queue.substr(0, queue.size() - 1));
    EXPECT_FALSE(Open()) << "one press short";
    // Turns the digit character into its number, as '3' - '0' gives 3, which Press() makes a
    // string again.
    Press(queue.back() - '0');
    EXPECT_TRUE(Open());
    auto* listener = App().Find<CheatsWindowListener>();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->CurrentQueue(), "") << "the next press starts a new sequence";
}

INSTANTIATE_TEST_SUITE_P(Presses, GameCheatsSequenceTest,
                         testing::Values(PressCase{"Alone", ""}, PressCase{"AfterAOne", "1"},
                                         PressCase{"AfterTwentyWrongPresses", "11223344332211443322"},
                                         PressCase{"AfterItsOwnStart", "421"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameCheatsTest, AfterTheWindowClosesItTakesTheWholeSequenceAgainAndAControlsPressIsNoKeypadPress) {
    LoadGameScene();
    OpenWithKeypad();
    TapElement("Close Cheats");
    App().StepSeconds(0.2f);
    ASSERT_FALSE(Open());
    const std::string queue = Config().GetKeypad().queue;
    PressAll(queue.substr(1)); // the window's last press does not count for the next time
    EXPECT_FALSE(Open());
    auto* listener = App().Find<CheatsWindowListener>();
    // A copy taken before the tap. Comparing with it, not with a fixed string, keeps the check
    // independent of how many digits the listener holds on to.
    const std::string pressed = listener->CurrentQueue();
    TapElement("Sound Toggle"); // over the top-left corner button
    EXPECT_EQ(listener->CurrentQueue(), pressed) << "the switch keeps its press";
    // Shows that the tap did reach the switch, so the unchanged queue above is not the result of a
    // tap that missed.
    EXPECT_FALSE(GameSaver::Save().Settings.SoundsOn);
}

TEST_F(GameCheatsTest, TheDeveloperKeyOpensTheWindowOnTheDesktop) {
    LoadGameScene();
    // A code of 0 means that the panel has no developer key, and injecting it would test nothing.
    ASSERT_NE(Config().GetKeypad().developerKeyCode, 0);
    engine::Input::InjectKey(Config().GetKeypad().developerKeyCode, true);
    // The frame runs while the key is down, so the scene sees the press before the release is
    // injected.
    App().Step();
    engine::Input::InjectKey(Config().GetKeypad().developerKeyCode, false);
    EXPECT_TRUE(Open());
}

TEST_F(GameCheatsTest, TheControlsGrantCoinsPutTheChosenBallOnTheBoardAndSwitchTheSavedModes) {
    merge_test::GivenBoardProfile({0});
    // Both modes start at the opposite of what the dropdowns choose later, so the checks below
    // cannot pass on values that were there already.
    GameSaver::Save().BallsCanBounce = true;
    GameSaver::Save().RemovePartsType = RemoveDestructedPartsType::Move;
    GameSaver::SaveChanged();
    Currency::SetValue(CurrencyType::Coins, 5);
    LoadGameScene();
    OpenWithKeypad();

    // The label and the counter are compared with literal texts, so a new coin grant in the config
    // changes both. The 5 starting coins vanish in the shortening: 1005 still reads 1.0K.
    EXPECT_EQ(TextOf("Add Coins"), "Add 1.0K");
    TapElement("Add Coins");
    EXPECT_EQ(Currency::GetValue(CurrencyType::Coins), 5 + Config().AddCoins());
    EXPECT_EQ(TextOf("Amount"), " 1.0K") << "the counter follows";

    EXPECT_EQ(TextOf("Chosen Level"), "1");
    TapElement("Level Down");
    EXPECT_EQ(TextOf("Chosen Level"), "1") << "not below the first level";
    const int top =
        engine::SceneManager::GetActiveScene().GetContext().TryResolve<BallsContainer>()->BallsCount();
    // From level 1 it takes top - 1 taps to reach the last level, so three of these must have no
    // effect. The top - 4 taps down then end at 4. With 10 levels: 12 taps up stop at 10, and 6
    // down give 4. The catalogue needs at least four levels for this.
    for (int i = 0; i < top + 2; ++i)
        TapElement("Level Up");
    EXPECT_EQ(TextOf("Chosen Level"), std::to_string(top)) << "not above the last level";
    for (int i = 0; i < top - 4; ++i)
        TapElement("Level Down");
    EXPECT_EQ(TextOf("Chosen Level"), "4");
    TapElement("Get Ball");
    App().StepSeconds(0.5f);
    ASSERT_NE(board->Cells().at(1)->Item(), nullptr) << "at the first free cell";
    // The window counts levels from 1 and the ball's info from 0, so the chosen 4 is stored as 3.
    EXPECT_EQ(board->Cells().at(1)->Item()->Info().Level, 3);

    Choose("Balls Mode", 0);
    EXPECT_FALSE(GameSaver::Save().BallsCanBounce) << "rolling";
    Choose("Pieces Mode", 1);
    EXPECT_EQ(GameSaver::Save().RemovePartsType, RemoveDestructedPartsType::Alpha);

    // Everything checked from here on has to come from what was saved, not from objects of the
    // first run.
    FreshProcess();
    EXPECT_FALSE(GameSaver::Save().BallsCanBounce) << "the next run reads the saved modes";
    EXPECT_EQ(GameSaver::Save().RemovePartsType, RemoveDestructedPartsType::Alpha);
    EXPECT_EQ(Currency::GetValue(CurrencyType::Coins), 5 + Config().AddCoins());
    LoadGameScene();
    ASSERT_NE(board->Cells().at(1)->Item(), nullptr) << "the ball stays on the saved board";
    EXPECT_EQ(board->Cells().at(1)->Item()->Info().Level, 3);
    OpenWithKeypad();
    EXPECT_EQ(TextOf("Balls Mode"), "Rolling") << "the window shows the saved modes";
    EXPECT_EQ(TextOf("Pieces Mode"), "Alpha");

    TapElement("Close Cheats");
    App().StepSeconds(0.3f);
    TapElement("Start Button");
    const auto bouncers = testing_support::FindObjectsOfType<BallBouncer>(true);
    // The count comes first because the loop below would pass on an empty list. The two are the
    // profile's ball and the granted one.
    ASSERT_EQ(bouncers.size(), 2u) << "the run started with the board's two balls";
    for (const BallBouncer* bouncer : bouncers)
        EXPECT_FALSE(bouncer->CanBounce()) << "the run's balls roll";
}

TEST_F(GameCheatsTest, TheFrameRateLabelReadsSixtyAtASteadySixtyHertzAndTheCapIsSet) {
    LoadGameScene();
    EXPECT_EQ(engine::Time::targetFrameRate, Config().GetFps().targetFPS) << "the scene caps the frame rate";
    // The expected 60 holds only for this step length, so a different one stops the test here.
    ASSERT_FLOAT_EQ(App().Dt(), 1.0f / 60.0f);
    OpenWithKeypad();
    // Two and a half intervals contain at least two updates wherever the current interval began,
    // so the label shows a measured value.
    App().StepSeconds(Config().GetFps().updateInterval * 2.5f);
    EXPECT_EQ(TextOf("FPS"), "60 fps");
}

// A designer's typo in the panel's asset is an error naming the key, not a keypad that can never open.
TEST_F(GameCheatsTest, BadPanelValuesAreErrorsNamingTheKey) {
    // `json` sets just the value under test, and `key` is the dotted path that the error must
    // carry.
    struct Case {
        const char* json;
        const char* key;
    };
    for (const Case& c : {
             Case{R"({"_keypad":{"_queue":"4215"}})", "_keypad._queue"},
             Case{R"({"_keypad":{"_queue":""}})", "_keypad._queue"},
             Case{R"({"_keypad":{"_developerKey":"F13"}})", "_keypad._developerKey"},
             Case{R"({"_keypad":{"_developerKey":"Q"}})", "_keypad._developerKey"},
             Case{R"({"_keypad":{"_size":0}})", "_keypad._size"},
             Case{R"({"_window":{"_partsOptions":["Disable","Alpha"]}})", "_window._partsOptions"},
             Case{R"({"_window":{"_ballMoveOptions":["Rolling"]}})", "_window._ballMoveOptions"},
             Case{R"({"_fps":{"_targetFPS":0}})", "_fps._targetFPS"},
             Case{R"({"_fps":{"_updateInterval":0}})", "_fps._updateInterval"},
             Case{R"({"_addCoins":0})", "_addCoins"},
         }) {
        SCOPED_TRACE(c.json);
        try {
            // Reaching the next line means that the value was accepted. ADD_FAILURE does not end
            // the test, so the remaining cases still run.
            engine::AssetDatabase::LoadFromText<CheatsConfig>("BadCheats", c.json);
            ADD_FAILURE() << "accepted";
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.Key(), c.key) << e.what();
        }
    }
    // The accepted neighbours of the rejected values: F12 loads where F13 fails, and a target of
    // -1 loads where 0 fails. The text also shows that keys left out are no error.
    const auto& keys = engine::AssetDatabase::LoadFromText<CheatsConfig>(
        "EdgeCheats", R"({"_keypad":{"_developerKey":"F12"},"_fps":{"_targetFPS":-1}})");
    // SDL builds the code of a key without a character from its scancode with bit 30 set: F12 is
    // scancode 69, or 0x45, which gives 0x40000045.
    EXPECT_EQ(keys.GetKeypad().developerKeyCode, 0x40000045) << "SDL's F12";
    EXPECT_EQ(
        engine::AssetDatabase::LoadFromText<CheatsConfig>("NoKey", R"({"_keypad":{"_developerKey":""}})")
            .GetKeypad()
            .developerKeyCode,
        0);
}

} // namespace
