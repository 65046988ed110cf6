// Every action of a level is heard, once, with its own sound: the real scenes played through pointer
// presses with the null audio server keeping its mix, which is checked as a listener would hear it.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/AudioLimiter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioServer.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogues/BallsContainer.h"
#include "game/run/Chest.h"
#include "game/save/Currency.h"
#include "game/services/sounds/SoundPlaces.h"
#include "game/services/sounds/SoundsContainer.h"
#include "tests/game/scenes/GameRunFixture.h"
#include "tests/support/WavFile.h"

using merge_test::GivenBoardProfile;

namespace {

// A place's name is also the name under which the null server counts plays of its clip.
std::string Name(SoundPlace place) {
    return std::string(SoundPlaces::Name(place));
}

// Wraps an action of the player in a check of what the null server played and, for a sound on its
// own, of the samples it mixed.
class SoundCaptureTest : public run_scene_test::GameRunTest {
protected:
    // Usable only while the current audio system runs on the null server, since the pointer is
    // dereferenced unchecked.
    static engine::NullAudioServer& Audio() { return *engine::AudioSystem::Current().NullServer(); }

    /// Runs `action` and expects exactly one play of `place`'s clip from it.
    void Heard(SoundPlace place, const std::function<void()>& action) {
        // Cleared first, so plays from earlier actions do not count towards the one expected here.
        Audio().ClearHistory();
        action();
        EXPECT_EQ(Audio().PlayCount(Name(place)), 1) << Name(place);
    }
    /// Heard, for a sound that plays alone: then, over the whole time it sounds, no step between two samples
    /// of the mix is larger than the clip's own largest step at its volume. A voice that started or stopped
    /// with a jump, or a gain that moved at once, would show here as a step the clip does not have.
    void HeardAlone(SoundPlace place, const std::function<void()>& action) {
        // Marks where this action's samples begin. Capturing must be switched on already, or no
        // samples arrive and the check for a heard sound fails.
        const std::size_t from = Audio().CapturedOutput().size();
        Heard(place, action);
        App().StepSeconds(1.2f);
        const std::vector<float>& mix = Audio().CapturedOutput();
        float mixStep = 0.0f;
        // The mix is interleaved stereo, so the previous sample of the same channel lies two
        // places back. Starting at from + 2 keeps both samples inside this action's part.
        for (std::size_t i = from + 2; i < mix.size(); ++i)
            mixStep = std::fmax(mixStep, std::fabs(mix[i] - mix[i - 2]));
        const SoundInfo& sound =
            engine::AssetDatabase::Get<SoundsContainer>(SoundsContainer::kAssetName).GetSound(place);
        float clipStep = 0.0f;
        for (std::size_t i = 1; i < sound.Clip->Frames(); ++i)
            clipStep =
                std::fmax(clipStep, std::fabs(sound.Clip->Sample(i, 0) - sound.Clip->Sample(i - 1, 0)));
        // With a volume of 0.5 and a largest clip step of 0.1, the mix may step by at most 0.055;
        // the extra 0.005 is tolerance.
        EXPECT_LE(mixStep, sound.Volume * clipStep + 0.005f) << Name(place);
        // Silence would pass the limit above, so some movement in the mix is required too.
        EXPECT_GT(mixStep, 0.0f) << Name(place) << " was heard";
    }
    // Presses the middle of the element, which needs a RectTransform. A null element ends only
    // this helper; the calling test runs on and fails at its own sound count.
    void Tap(engine::Transform* element) {
        ASSERT_NE(element, nullptr);
        App().Tap(element->GetObject().GetComponent<engine::ui::RectTransform>()->WorldRect().Center());
        App().Step();
    }
    // Gives the lowest matching cell, or -1 if there is none, which the caller must check before
    // using it as an index.
    int CellHolding(ItemType type) {
        for (int i = 0; i < static_cast<int>(board->Cells().size()); ++i)
            if (CellAt(i).Item() && CellAt(i).Item()->Info().Type == type) return i;
        return -1;
    }
    engine::Vec2 ScreenOfSellArea() {
        return ScreenOf(App().FindObject("Sell Area")->GetTransform().Position());
    }

    // The largest absolute sample over both channels, 0 for an empty mix.
    static float PeakOf(const std::vector<float>& mix) {
        float peak = 0.0f;
        for (float v : mix)
            peak = std::fmax(peak, std::fabs(v));
        return peak;
    }
};

} // namespace

TEST_F(SoundCaptureTest, EveryTapOfALevelFromTheBoardToTheMenuIsHeardOnce) {
    // Equal numbers merge, so the list is a script: cells 0 and 1 merge, then 2 and 3, and the
    // ball in cell 4 is left to sell. With no coins the first purchase must be refused.
    GivenBoardProfile({0, 0, 1, 1, 0}, /*gifts*/ 1);
    Currency::SetValue(CurrencyType::Coins, 0);
    BootIntoGame();
    Audio().ClearCapturedOutput();
    Audio().SetCaptureOutput(true);

    HeardAlone(SoundPlace::BuyRefused, [&] { TapElement("Buy Button"); });
    // Exactly the price of one ball, so the same button now buys.
    Currency::SetValue(CurrencyType::Coins,
                       engine::AssetDatabase::Get<BallsContainer>("BallsContainer").GetBuyPrice());
    HeardAlone(SoundPlace::BuyBall, [&] { TapElement("Buy Button"); });
    HeardAlone(SoundPlace::Merge, [&] { DragItem(0, 1); });
    DragItem(2, 3); // a ball level never held before: the new-tier window
    ASSERT_TRUE(App().StepUntil([&] { return Shown("NewTierItemWindow"); }, 2.0f));
    App().StepSeconds(0.6f);
    // The half second runs inside the action, so a sound that starts late, or a second one, is
    // still counted.
    Heard(SoundPlace::Claim, [&] {
        Tap(App().FindObject("NewTierItemWindow")->GetTransform().Find("Frame/Card/Close Button"));
        App().StepSeconds(0.5f);
    });
    // The gift's cell is looked up because purchases and merges have changed the board by now.
    const int gift = CellHolding(ItemType::Gift);
    ASSERT_GE(gift, 0);
    HeardAlone(SoundPlace::GiftOpen, [&] {
        App().Tap(ScreenOfItem(gift));
        App().StepSeconds(0.3f);
    });
    HeardAlone(SoundPlace::SellBall, [&] { Drag(ScreenOfItem(4), ScreenOfSellArea()); });
    HeardAlone(SoundPlace::ToggleOff, [&] { TapElement("Haptic Toggle"); });
    HeardAlone(SoundPlace::ToggleOn, [&] { TapElement("Haptic Toggle"); });
    // The setting has to change before the toggle's own sound is asked for: switching off silences
    // that sound, switching on lets it through.
    Audio().ClearHistory();
    TapElement("Sound Toggle");
    EXPECT_EQ(Audio().TotalPlays(), 0) << "turning sounds off is silent";
    Heard(SoundPlace::ToggleOn, [&] { TapElement("Sound Toggle"); });
    testing_support::KeepSound("BoardActions", Audio().CapturedOutput(), Audio().SampleRate(),
                               Audio().Channels());

    Heard(SoundPlace::StartRun, [&] { PressStart(); });
    ASSERT_TRUE(Manager().IsStarted());
    Heard(SoundPlace::CameraSwitch, [&] { TapElement("Camera Button"); });
    Audio().ClearHistory();
    int opened = 0;
    // The handler writes to a local variable through a static event, so it must be unsubscribed
    // before this test returns.
    const auto token = Chest::onOpened.SubscribeUnowned([&opened] { ++opened; });
    PlayToOutcome();
    Chest::onOpened.Unsubscribe(token);
    // Without at least one opened chest the comparison below could hold as 0 equal to 0.
    EXPECT_GE(opened, 1);
    EXPECT_EQ(Audio().PlayCount(Name(SoundPlace::ChestOpen)), opened) << "each chest opened is heard";
    EXPECT_EQ(Audio().PlayCount(Name(SoundPlace::LevelWon)), 1);
    EXPECT_EQ(Audio().PlayCount(Name(SoundPlace::LevelLost)), 0);
    Heard(SoundPlace::NextLevel, [&] { PressNextAndAwaitTheNextBoard(); });
    Heard(SoundPlace::Menu, [&] {
        TapElement("Menu Button");
        ASSERT_TRUE(App().StepUntil(
            [] { return engine::SceneManager::GetActiveScene().Path() == GameScenes::Menu; }, 3.0f));
        App().StepSeconds(0.5f);
    });
    Heard(SoundPlace::Play, [&] { TapElement("Play Button"); });
    testing_support::KeepSound("LevelActions", Audio().CapturedOutput(), Audio().SampleRate(),
                               Audio().Channels());

    // Covers everything captured since the boot, board and run together.
    EXPECT_LT(PeakOf(Audio().CapturedOutput()), engine::AudioLimiter::kCeiling)
        << "the run's breaks included, nothing reaches full scale";
}

TEST_F(SoundCaptureTest, ALostLevelIsHeardOnceAndNotAsAWin) {
    // Placed before the boot, so that the level is built with these bottles.
    GivenBottlesThatEndEveryBall();
    GivenBoardProfile({0, 0});
    BootIntoGame();
    PressStart();
    // Leaves the sound of the start button out, so the counts below belong to the run itself.
    Audio().ClearHistory();
    PlayToOutcome();
    EXPECT_EQ(Audio().PlayCount(Name(SoundPlace::LevelLost)), 1);
    EXPECT_EQ(Audio().PlayCount(Name(SoundPlace::LevelWon)), 0);
    EXPECT_EQ(Audio().PlayCount(Name(SoundPlace::ChestOpen)), 0);
}
