// The notice about saving over the real scenes, played through pointer events while the profile's disk
// refuses writes (a full disk, a data directory whose "Prog" is a file): the player is told once when saving
// starts to fail, not again on every retry, and again when the progress reaches the disk once more; the game
// goes on in memory meanwhile. One notice serves every scene, in front of everything, touching no control.

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quillon/GameSaver/RecordJson.h"
#include "Quillon/GameSaver/Utf16Text.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "game/catalogues/BallsContainer.h"
#include "game/hud/SaveNotice.h"
#include "game/save/Currency.h"
#include "game/scenes/SaveNoticeLook.h"
#include "game/scenes/SaveNoticeOverlay.h"
#include "tests/game/save/FullDisk.h"
#include "tests/game/scenes/GameScenesTest.h"
#include "tests/support/ShippedAssetPatch.h"

namespace {

// The two faults differ in what survives: a full disk leaves the earlier save readable, while the
// second fault deletes the save folder and puts a file in its place.
enum class DiskFault { Full, ProgIsAFile };

// GoogleTest finds this by argument lookup, so it must stay in the enum's own namespace. Failure
// messages then show words instead of raw bytes.
void PrintTo(DiskFault fault, std::ostream* out) {
    *out << (fault == DiskFault::Full ? "a full disk" : "a Prog that is a file");
}

// Adds a switchable disk fault to the base fixture. Tests break the disk, act, settle and then
// read what is drawn, so the notice is judged by what the player would see.
class SaveNoticeTest : public GameScenePastTutorialTest {
protected:
    void SetUp() override {
        GameScenePastTutorialTest::SetUp();
        // The disk is put in place after the base setup and still accepts writes; a test makes it
        // fail through Break.
        _disk = std::make_unique<FullDisk>();
    }
    void TearDown() override {
        // The fault goes first, so whatever the base teardown still writes meets a working disk.
        // The screen size is global and one test changes it, so it is put back as well.
        _disk.reset();
        engine::Screen::SetSize(540, 960);
        GameScenePastTutorialTest::TearDown();
    }

    void Break(DiskFault fault) {
        if (fault == DiskFault::Full) {
            _disk->Fill();
            return;
        }
        // A write still waiting must land before the folder goes; otherwise it could arrive in the
        // middle of the swap.
        GameSaver::Flush();
        std::filesystem::remove_all(SaveDir());
        // The temporary stream creates the file and closes it at the end of the statement. With a
        // plain file at that path, no folder can be made there.
        std::ofstream(SaveDir()) << "not a folder";
        ASSERT_TRUE(std::filesystem::is_regular_file(SaveDir()));
    }
    void Mend(DiskFault fault) {
        if (fault == DiskFault::Full)
            _disk->Free();
        else
            std::filesystem::remove(SaveDir());
    }
    /// The store done with what was committed (a write, or one more try of a waiting one), and a frame to
    /// show what it reported.
    void Settle() {
        GameSaver::Flush();
        App().Step();
    }

    static const SaveNoticeLook& Look() {
        return engine::AssetDatabase::Get<SaveNoticeLook>(SaveNoticeLook::kAssetName);
    }
    // Expected texts come from the shipped config, so rewording the notice there does not break
    // these tests.
    static std::string Failed() { return Look().Notice().failedText; }
    static std::string Recovered() { return Look().Notice().recoveredText; }

    SaveNotice& Notice() {
        // The object is looked up on every call, so no reference is carried across a scene change.
        engine::SceneObject* object = App().FindObject(SaveNoticeOverlay::kObjectName);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<SaveNotice>();
    }
    /// The notice's text as the interface draws it now; empty when it is not drawn.
    std::string OnScreen() {
        const engine::ui::Text* text = Notice().GetConfig().text.Get();
        // The drawn elements decide, not the text component's contents: a notice that is not
        // collected, or has faded to alpha 0, counts as empty even if the component still holds
        // its string.
        for (const auto& element : engine::ui::UISystem::Current().CollectElements())
            if (element.graphic == text && element.alpha > 0.0f) return text->PlainText();
        return "";
    }
    /// Steps until the real-time clock reaches `time`.
    void StepUntilTime(double time) {
        // Time moves in whole frames, so the loop can end up to one frame late; callers leave a
        // margin around the moment they check.
        while (engine::Time::unscaledTime < time)
            App().Step();
    }
    // Comparing the written JSON covers the whole record at once and shows the difference in the
    // failure message.
    static std::string TextOf(const SaveGame& save) { return Quillon::GameSaver::RecordJson::Write(save); }
    static int BallsOnBoard() {
        int n = 0;
        // A negative level marks a cell without a ball.
        for (int level : merge_test::SavedLevels())
            if (level >= 0) ++n;
        return n;
    }

    std::unique_ptr<FullDisk> _disk;
};

class SaveNoticeFaultTest : public SaveNoticeTest, public testing::WithParamInterface<DiskFault> {};

// Each action is bracketed by the failed-write counter, so an empty screen can be told apart from
// a write that was never tried.
TEST_P(SaveNoticeFaultTest, ToldOnceWhenSavingFailsAndOnceWhenItWorksAgainWhileTheGameGoesOnInMemory) {
    const DiskFault fault = GetParam();
    const int price = engine::AssetDatabase::Get<BallsContainer>("BallsContainer").GetBuyPrice();
    merge_test::GivenBoardProfile({0});
    // Ten prices are enough for the four purchases the test makes, so no tap on Buy is refused for
    // lack of coins.
    Currency::SetValue(CurrencyType::Coins, price * 10);
    LoadGameScene();
    EXPECT_EQ(OnScreen(), "") << "nothing to tell while saving works";
    // A copy taken while saving still works, to compare with the file after the refused writes.
    const SaveGame before = *FileProfile();
    const int coins = Currency::GetValue(CurrencyType::Coins);

    Break(fault);
    // Read after the break and just before the tap. The check asks for more, not for exactly one
    // more, because the action's write and the retry by the flush may both fail.
    std::uint64_t failures = GameSaver::WritesFailed();
    TapElement("Buy Button");
    Settle();
    EXPECT_GT(GameSaver::WritesFailed(), failures) << "the purchase's write failed";
    EXPECT_EQ(OnScreen(), Failed()) << "told at the first failed write";

    // A paused game still takes the notice away in time.
    engine::Time::timeScale = 0.0f;
    App().StepSeconds(Look().Notice().showSeconds + 0.1f);
    // The time scale is global, so it is put back before the next actions are played.
    engine::Time::timeScale = 1.0f;
    EXPECT_EQ(OnScreen(), "") << "gone after its time";

    // Every action is written and refused again (and each flush retries), and none tells the player again.
    for (const char* element :
         {"Buy Button", "Sound Toggle", "Haptic Toggle", "Sound Toggle", "Buy Button"}) {
        SCOPED_TRACE(element);
        failures = GameSaver::WritesFailed();
        TapElement(element);
        Settle();
        EXPECT_GT(GameSaver::WritesFailed(), failures) << "a write tried and refused";
        EXPECT_EQ(OnScreen(), "") << "no notice for a retry";
    }
    // One purchase came before the loop and two inside it, so three prices are gone and the board
    // has grown from one ball to four.
    EXPECT_EQ(Currency::GetValue(CurrencyType::Coins), coins - 3 * price) << "the purchases stand in memory";
    EXPECT_EQ(BallsOnBoard(), 4);
    // The loop tapped the sound switch twice and the haptic switch once, so only haptics end up
    // changed.
    EXPECT_TRUE(GameSaver::Save().Settings.SoundsOn) << "switched off and on again";
    EXPECT_FALSE(GameSaver::Save().Settings.HapticsOn);
    // The other fault has deleted the earlier file, so there is nothing to compare it with.
    if (fault == DiskFault::Full) {
        EXPECT_EQ(TextOf(*FileProfile()), TextOf(before)) << "the earlier save is kept as it was";
    }

    // The writer's next try (a flush asks for it) finds the disk working: nothing was played meanwhile.
    Mend(fault);
    // No action comes before this flush, so the notice can only be the result of the waiting write
    // being tried again.
    Settle();
    EXPECT_EQ(OnScreen(), Recovered()) << "told that progress is saved again";
    ASSERT_TRUE(FileProfile());
    EXPECT_EQ(TextOf(*FileProfile()), TextOf(GameSaver::Save())) << "what was played meanwhile is on disk";
    App().StepSeconds(Look().Notice().showSeconds + 0.1f);
    EXPECT_EQ(OnScreen(), "");

    // A second round shows that the recovery rearms the warning; a flag that was never reset would
    // keep this failure silent.
    Break(fault);
    TapElement("Buy Button");
    Settle();
    EXPECT_EQ(OnScreen(), Failed()) << "a failure after the recovery is news again";
    Mend(fault);
    Settle();
    EXPECT_EQ(OnScreen(), Recovered());
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveNoticeFaultTest,
                         testing::Values(DiskFault::Full, DiskFault::ProgIsAFile),
                         [](const testing::TestParamInfo<DiskFault>& info) {
                             // GoogleTest allows no spaces in these suffixes, so the phrases from
                             // PrintTo cannot serve here.
                             return std::string(info.param == DiskFault::Full ? "FullDisk" : "ProgIsAFile");
                         });

TEST_F(SaveNoticeTest, ANoticeStaysItsTimeAcrossASceneChangeAndShowsOverTheMenuAndTheBonusScene) {
    const float show = Look().Notice().showSeconds;
    merge_test::GivenBoardProfile({0});
    LoadGameScene();
    Break(DiskFault::Full);
    TapElement("Sound Toggle");
    Settle();
    // Taken right after the frame that first draws the notice, so it lies close to the start of
    // its showing time.
    const double shownAt = engine::Time::unscaledTime;
    ASSERT_EQ(OnScreen(), Failed());

    TapElement("Menu Button");
    // The scene change takes some frames after the tap. The timing below means nothing unless the
    // menu is really active, so this is an assertion.
    ASSERT_TRUE(App().StepUntil(
        [] { return engine::SceneManager::GetActiveScene().Path() == GameScenes::Menu; }, 2.0f));
    // The two checks enclose the end of the showing time. A load that ended the notice would fail
    // the first, and a load that restarted its clock would fail the second.
    StepUntilTime(shownAt + show - 0.3);
    EXPECT_EQ(OnScreen(), Failed()) << "still shown over the menu, the scene load did not end it";
    StepUntilTime(shownAt + show + 0.1);
    EXPECT_EQ(OnScreen(), "") << "nor started it again";
    Mend(DiskFault::Full);
    Settle();
    EXPECT_EQ(OnScreen(), Recovered()) << "told over the menu";
    // The recovery notice runs out here, so it cannot be mistaken for the one expected in the
    // bonus scene.
    App().StepSeconds(show + 0.1f);

    App().LoadScene(GameScenes::Bonus);
    App().StepSeconds(0.5f);
    Break(DiskFault::Full);
    TapElement("Sound Toggle");
    Settle();
    App().StepSeconds(0.5f);
    EXPECT_EQ(OnScreen(), Failed()) << "told over the bonus scene";
    const auto& drawn = engine::ui::UISystem::Current().CollectElements();
    ASSERT_FALSE(drawn.empty());
    // Elements are collected in drawing order, so the last one lies on top of all the others.
    EXPECT_EQ(drawn.back().graphic, Notice().GetConfig().text.Get()) << "in front of everything";
    EXPECT_EQ(drawn.back().alpha, 1.0f) << "faded in fully";
    Mend(DiskFault::Full);
    Settle();
    EXPECT_EQ(OnScreen(), Recovered());
}

struct Shape {
    int width, height;
};

// Phones from the 9:16 default to a 21:9 one and a 3:4 tablet: the notice lies on the screen, covers no
// control (buttons, switches, the board's cells) and holds both texts without cutting them.
TEST_F(SaveNoticeTest, OnEveryScreenShapeItFitsItsTextsAndCoversNoControlInAnyScene) {
    // There may be no default font. The text measurements are then skipped, while the position and
    // overlap checks still run.
    const auto font = engine::Font::Default();
    const auto& look = Look();
    const float step =
        engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName).GetTrack().laneWidth;
    for (const Shape shape : {Shape{540, 960}, Shape{720, 1600}, Shape{1080, 2520}, Shape{1536, 2048}}) {
        for (const char* scene : {GameScenes::Game, GameScenes::Menu, GameScenes::Bonus}) {
            SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height) + " " + scene);
            // The size is set before the scene loads, so the scene is laid out for it from the
            // start.
            engine::Screen::SetSize(shape.width, shape.height);
            const bool game = std::string(scene) == GameScenes::Game;
            if (game)
                LoadGameScene();
            else
                App().LoadScene(scene);
            Break(DiskFault::Full);
            // Flipping the setting, instead of assigning a fixed value, gives every pass a real
            // change to save, and it works in scenes without looking for a switch to tap.
            GameSaver::Save().Settings.SoundsOn = !GameSaver::Save().Settings.SoundsOn;
            GameSaver::SaveChanged();
            Settle();
            App().StepSeconds(0.5f);
            ASSERT_EQ(OnScreen(), Failed());

            const engine::Rect notice = Notice().GetConfig().back->GetRectTransform()->WorldRect();
            EXPECT_GE(notice.x, 0.0f);
            EXPECT_GE(notice.y, 0.0f);
            EXPECT_LE(notice.x + notice.width, static_cast<float>(shape.width));
            EXPECT_LE(notice.y + notice.height, static_cast<float>(shape.height));
            auto overlaps = [&notice](const engine::Rect& r) {
                // The comparisons are strict, so touching edges do not overlap: a notice ending at
                // x 100 and a control starting at 100 pass.
                return r.x < notice.x + notice.width && notice.x < r.x + r.width &&
                       r.y < notice.y + notice.height && notice.y < r.y + r.height;
            };
            int controls = 0;
            for (auto* control : testing_support::FindObjectsOfType<engine::ui::Selectable>()) {
                auto* rect = control->GetComponent<engine::ui::RectTransform>();
                if (!rect) continue;
                ++controls;
                EXPECT_FALSE(overlaps(rect->WorldRect())) << control->GetObject().Name();
            }
            // Without any control found, the loop above would have passed without checking
            // anything.
            EXPECT_GT(controls, 0);
            if (game) {
                for (Cell* cell : board->Cells()) {
                    // Two opposite corners lie half a lane width from the cell's centre. With a
                    // width of 1, a cell at (2, 3) runs from (1.5, 2.5) to (2.5, 3.5).
                    const engine::Vec2 a =
                        ScreenOf(cell->GetTransform().Position() - engine::Vec3(step, step, 0) * 0.5f);
                    const engine::Vec2 b =
                        ScreenOf(cell->GetTransform().Position() + engine::Vec3(step, step, 0) * 0.5f);
                    // Minimum and absolute difference give a proper rectangle whichever corner
                    // lands further left or lower on the screen; the overlap test needs sizes that
                    // are not negative.
                    const engine::Rect cellRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                                                std::abs(b.y - a.y));
                    EXPECT_FALSE(overlaps(cellRect)) << "a cell of the board";
                }
            }

            if (font) {
                const engine::Rect room = Notice().GetConfig().text->GetRectTransform()->WorldRect();
                // The configured size is in canvas units while the world rectangle is in pixels,
                // so it is multiplied by the canvas scale: 30 at a factor of 2 is measured as 60.
                const float size = look.FontSize() * App()
                                                         .FindObject(SaveNoticeOverlay::kObjectName)
                                                         ->GetComponent<engine::ui::Canvas>()
                                                         ->ScaleFactor();
                // Both texts are measured against the same room, although only the failure text is
                // on screen at this point.
                for (const std::string& text : {Failed(), Recovered()}) {
                    std::istringstream lines(text);
                    int count = 0;
                    for (std::string line; std::getline(lines, line); ++count)
                        EXPECT_LE(font->Measure(line, size), room.width) << "a line too wide: " << line;
                    // The first line takes ascent minus descent, and each further line adds one
                    // line height. With 20, -5 and 30, two lines take 25 + 30 = 55, which needs a
                    // room more than about 64.7 high.
                    const float block = font->Ascent(size) - font->Descent(size) +
                                        font->LineHeight(size) * static_cast<float>(count - 1);
                    EXPECT_LT(block, room.height * 0.85f) << "the lines too tall: " << text;
                }
            }
            // The recovery has to be noticed before the next pass. Otherwise its failure would
            // count as a repeat of this one and show no notice.
            Mend(DiskFault::Full);
            Settle();
        }
    }
}

TEST(SaveNoticeLookTest, TheShippedTextsDrawWithTheGameFontAndBadValuesAreRefusedWithTheirKey) {
    const auto& look = engine::AssetDatabase::Load<SaveNoticeLook>(SaveNoticeLook::kAssetName);
    if (const auto font = engine::Font::Default()) {
        for (const std::string& text : {look.Notice().failedText, look.Notice().recoveredText}) {
            // The text is decoded first, because a character outside ASCII takes several bytes in
            // UTF-8 and its single bytes say nothing about a glyph. Line breaks are skipped
            // because they are not drawn.
            for (char16_t c : Quillon::GameSaver::Utf16Text::FromUtf8(text)) {
                if (c == u'\n') continue;
                EXPECT_TRUE(font->HasGlyph(c)) << "code point " << int(c) << " in " << text;
            }
        }
    }
    // Each row pairs one edit of the shipped config with the key the refusal must name. The fade
    // is tried on both sides of its range: -0.1 is too small and 2.5 too large.
    testing_support::ExpectEachEditRefused<SaveNoticeLook>(
        "config/SaveNoticeLook.json", {{R"({"_failedText": ""})", "_failedText"},
                                       {R"({"_recoveredText": ""})", "_recoveredText"},
                                       {R"({"_showSeconds": 0})", "_showSeconds"},
                                       {R"({"_fadeSeconds": -0.1})", "_fadeSeconds"},
                                       {R"({"_fadeSeconds": 2.5})", "_fadeSeconds"},
                                       {R"({"_fontSize": 0})", "_fontSize"},
                                       {R"({"_size": [860, 0]})", "_size"},
                                       {R"({"_top": -1})", "_top"},
                                       {R"({"_failedColor": [1, 0, 0, 2]})", "_failedColor"}});
    engine::AssetDatabase::Clear();
}

} // namespace
