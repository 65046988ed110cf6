/*
 * Drives the sounds manager through the services fixture and judges it by two records: the audio
 * system's play history and the state of the manager's own source. Expected values come either
 * from the shipped table or from a tuned one that a test loads in its place. Further tests follow
 * the on/off switch through its change event, the saved profile and a reboot, and check that one
 * manager survives scene loads and a repeated install.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/scenes/GameProject.h"
#include "game/services/sounds/SoundPlaces.h"
#include "game/services/sounds/SoundsContainer.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/game/services/SoundsTables.h"

using engine::AudioClipLibrary;

namespace {

std::string Name(SoundPlace place) {
    return std::string(SoundPlaces::Name(place));
}

// A recorded clip, as a WAV in the assets would be, and a table whose entries differ in pitch and volume, so
// a test sees which entry reached the source.
std::string TunedTable() {
    // 4800 samples at 48000 Hz on one channel last 0.1 s. The registered name is what the UIClick
    // entry's "Clip" refers to.
    AudioClipLibrary::Register(
        std::make_shared<const engine::AudioClip>("Recorded", 48000, 1, std::vector<float>(4800, 0.1f)));
    // A fragment without its outer braces, so each entry can wrap it and append its own volume and
    // pitch. Places not listed below get a ShortTone from SoundsTable.
    const std::string tone = R"("Recipe": {"Length": 0.3, "Tones": [{"Frequency": 500}]})";
    return sounds_test::SoundsTable({
        {"BottleHit", "{" + tone + R"(, "Volume": 0.4, "Pitch": 1.2})"},
        {"Merge", "{" + tone + R"(, "Volume": 0.5, "Pitch": 1.5})"},
        {"UIClick", R"({"Clip": "Recorded", "Volume": 0.3, "Pitch": 0.8})"},
    });
}

class SoundsManagerTest : public ServicesTest {
protected:
    engine::AudioSource& Source() { return *Sounds()->GetConfig().source; }
};

TEST_F(SoundsManagerTest, EveryPlacePlaysItsShippedClipWithItsEntry) {
    ASSERT_NE(Sounds(), nullptr);
    ASSERT_TRUE(Sounds()->SoundsOn()) << "a new profile starts with sounds on";
    // Expectations are read from the table itself, so retuning an entry does not break this test.
    const auto& table = engine::AssetDatabase::Get<SoundsContainer>(SoundsContainer::kAssetName);
    for (SoundPlace place : SoundPlaces::kAll) {
        SCOPED_TRACE(Name(place));
        // Without this the plays of earlier places would pile up and the size check below would
        // fail on the second place.
        Audio().ClearHistory();
        Sounds()->PlayOneShot(place);
        ASSERT_EQ(Audio().History().size(), 1u);
        const engine::PlayedSound& played = Audio().History().back();
        EXPECT_EQ(played.clip, Name(place)) << "a synthesised clip is named after its place";
        EXPECT_FALSE(played.loop);
        EXPECT_FLOAT_EQ(played.volumeScale, table.GetSound(place).Volume);
        EXPECT_FLOAT_EQ(played.pitch, table.GetSound(place).Pitch);
    }
}

TEST_F(SoundsManagerTest, TheSourceTakesEachEntrysPitchAndOneShotsOverlap) {
    // The clear comes first, as it would drop the tuned table too. No Boot() follows, so the
    // numbers below also need the manager to use the table loaded here.
    engine::AssetDatabase::Clear();
    engine::AssetDatabase::LoadFromText<SoundsContainer>(SoundsContainer::kAssetName, TunedTable());
    Sounds()->PlayOneShot(SoundPlace::Merge);
    EXPECT_FLOAT_EQ(Source().Pitch(), 1.5f);
    EXPECT_FLOAT_EQ(Audio().History().back().volumeScale, 0.5f);
    Sounds()->PlayOneShot(SoundPlace::UIClick);
    EXPECT_FLOAT_EQ(Source().Pitch(), 0.8f) << "the pitch set last applies to the source";
    EXPECT_FLOAT_EQ(Audio().History().back().volumeScale, 0.3f);
    EXPECT_EQ(Audio().History().back().clip, "Recorded") << "an entry may name a recorded clip instead";
    EXPECT_TRUE(Source().IsPlaying());
    // No frame is stepped between the two plays, so the 0.3 s Merge tone is still counted beside
    // the click.
    EXPECT_EQ(Audio().ActiveVoiceCount(Audio().History().back().source), 2) << "the chime still sounds";
}

TEST_F(SoundsManagerTest, WithSoundsOffNothingPlaysAndTheSourceIsUntouched) {
    engine::AssetDatabase::Clear();
    engine::AssetDatabase::LoadFromText<SoundsContainer>(SoundsContainer::kAssetName, TunedTable());
    // Leaves a pitch of 1.2 on the source as a mark: a muted play that still set the pitch, such
    // as Merge with 1.5, would overwrite it.
    Sounds()->PlayOneShot(SoundPlace::BottleHit);
    Sounds()->SetSoundsOn(false);
    Audio().ClearHistory();
    for (SoundPlace place : SoundPlaces::kAll)
        Sounds()->PlayOneShot(place);
    EXPECT_EQ(Audio().TotalPlays(), 0);
    EXPECT_FLOAT_EQ(Source().Pitch(), 1.2f);

    Sounds()->SetSoundsOn(true);
    Sounds()->PlayOneShot(SoundPlace::BuyBall);
    EXPECT_EQ(Audio().PlayCount(Name(SoundPlace::BuyBall)), 1);
}

TEST_F(SoundsManagerTest, EverySetRaisesOnceAndIsSavedForTheNextProcess) {
    int raised = 0;
    // Starts as true so that a handler that never runs, or that sees the old value, fails the
    // check.
    bool seenInHandler = true;
    int writesSeen = 0;
    Sounds()->onSoundsChanged.SubscribeUnowned([&] {
        ++raised;
        seenInHandler = Sounds()->SoundsOn();
        writesSeen = writes;
    });
    Sounds()->SetSoundsOn(false);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(seenInHandler) << "the switch is stored before listeners hear of it";
    EXPECT_EQ(writesSeen, 1) << "and the profile is written before they hear of it";
    Sounds()->SetSoundsOn(false);
    EXPECT_EQ(raised, 2) << "setting the same value still notifies";
    EXPECT_EQ(writes, 1) << "but writes nothing: the profile did not change";

    Boot(); // a fresh process on the same data directory
    EXPECT_FALSE(Sounds()->SoundsOn());
    Sounds()->PlayOneShot(SoundPlace::Merge);
    EXPECT_EQ(Audio().TotalPlays(), 0);
    // The first reboot showed a stored false being read back; this one shows that true replaces
    // it.
    Sounds()->SetSoundsOn(true);
    Boot();
    EXPECT_TRUE(Sounds()->SoundsOn());
}

TEST_F(SoundsManagerTest, TheSameManagerLivesThroughSceneLoads) {
    // A Ref rather than a raw pointer, so the check after the loads can tell whether the manager
    // was destroyed before it is used again.
    engine::Ref<SoundsManager> first = Sounds();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetObject().GetScene(), &engine::SceneManager::KeptScene());
    EXPECT_EQ(&first->GetObject(), App().FindObject(GameProject::kObjectName));

    engine::SceneRegistry::Register("Tests/Other", [](engine::Scene& s) { s.CreateObject("Other"); });
    App().LoadScene("Tests/Other");
    App().Step(3);
    engine::SceneManager::LoadScene("Tests/Services");
    App().Step(3);
    ASSERT_TRUE(first) << "the project's manager outlives the scenes";
    EXPECT_EQ(Sounds(), first.Get()) << "each new scene's context finds the same one";
    EXPECT_TRUE(first->IsLive());
    Sounds()->PlayOneShot(SoundPlace::Merge);
    EXPECT_EQ(Audio().PlayCount(Name(SoundPlace::Merge)), 1);
}

TEST_F(SoundsManagerTest, InstallingTwiceKeepsTheOneManager) {
    SoundsManager* first = Sounds();
    GameProject::Install();
    EXPECT_EQ(Sounds(), first);
    // Counting the managers catches a duplicate that Sounds() alone would not reveal.
    EXPECT_EQ(testing_support::FindObjectsOfType<SoundsManager>().size(), 1u);
}

} // namespace
