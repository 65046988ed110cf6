/*
 * Checks the haptics switch from three sides: which patterns reach the recorder, what a listener
 * sees when the switch is set, and what a restart keeps. The fixture subscribes to the static
 * change event and notes the switch and the count of profile writes at the moment it is raised.
 * Comparing those notes with the state afterwards shows the order of storing, saving and
 * notifying.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/services/haptics/ActivateHaptic.h"
#include "game/services/haptics/HapticsManager.h"
#include "tests/game/services/ServicesFixture.h"

using engine::HapticPattern;

namespace {

// Listens to the static event for the length of one test. The handler captures this, so the token
// has to be given back in TearDown, before the fixture is destroyed.
class HapticsManagerTest : public ServicesTest {
protected:
    void SetUp() override {
        // The base goes first: it boots the process and writes the new profile before it starts
        // counting writes.
        ServicesTest::SetUp();
        _token = HapticsManager::onHapticsChanged.SubscribeUnowned([this] {
            ++raised;
            seenInHandler = HapticsManager::HapticsOn();
            writesSeen = writes;
        });
        Haptics().Clear();
    }
    void TearDown() override {
        HapticsManager::onHapticsChanged.Unsubscribe(_token);
        ServicesTest::TearDown();
    }
    ActivateHaptic& MakeActivator() {
        return engine::SceneManager::GetActiveScene().CreateObject("Haptic").AddComponent<ActivateHaptic>();
    }

    int raised = 0;
    // Starts true, so a false can only have come from the handler.
    bool seenInHandler = true;
    // A copy of the write count taken inside the handler. Had the event come before the save, it
    // would still be 0 after the first change.
    int writesSeen = 0;

private:
    engine::EventToken _token = 0;
};

TEST_F(HapticsManagerTest, EveryPatternPlaysWhenOnAndNoneWhenOff) {
    ASSERT_TRUE(HapticsManager::HapticsOn()) << "a new profile starts with haptics on";
    // The comparison below is between vectors, so it checks the order and the number of plays as
    // well as the patterns.
    const std::vector<HapticPattern> all = {
        HapticPattern::Selection,   HapticPattern::Success,     HapticPattern::Warning,
        HapticPattern::Failure,     HapticPattern::LightImpact, HapticPattern::MediumImpact,
        HapticPattern::HeavyImpact, HapticPattern::RigidImpact, HapticPattern::SoftImpact};
    for (HapticPattern p : all)
        HapticsManager::DoHaptic(p);
    EXPECT_EQ(Haptics().Patterns(), all);
    EXPECT_EQ(Haptics().VibrationCount(), 0) << "no fallback to the plain vibration";

    Haptics().Clear();
    HapticsManager::SetHapticsOn(false);
    for (HapticPattern p : all)
        HapticsManager::DoHaptic(p);
    EXPECT_TRUE(Haptics().History().empty());
}

TEST_F(HapticsManagerTest, EverySetRaisesOnceAndIsSavedForTheNextProcess) {
    HapticsManager::SetHapticsOn(false);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(seenInHandler) << "the switch is stored before listeners hear of it";
    EXPECT_EQ(writesSeen, 1) << "and the profile is written before they hear of it";
    HapticsManager::SetHapticsOn(false);
    EXPECT_EQ(raised, 2) << "setting the same value still notifies";
    EXPECT_EQ(writes, 1) << "but writes nothing: the profile did not change";

    Boot(); // a fresh process on the same data directory
    EXPECT_FALSE(HapticsManager::HapticsOn());
    EXPECT_TRUE(Sounds()->SoundsOn()) << "the switches are separate";
    HapticsManager::DoHaptic(HapticPattern::Success);
    EXPECT_TRUE(Haptics().History().empty());
    // Turning the switch back on and booting again shows that the saved off is overwritten, not
    // just that a new profile defaults to on.
    HapticsManager::SetHapticsOn(true);
    Boot();
    EXPECT_TRUE(HapticsManager::HapticsOn());
    // Two sets before the first restart and one after it make 3, so the restarts raise nothing and
    // the subscription outlives them.
    EXPECT_EQ(raised, 3);
}

TEST_F(HapticsManagerTest, ActivateHapticPlaysItsPatternAGivenOneOrTheVibration) {
    // Left without Configure, this one shows the default pattern, LightImpact.
    ActivateHaptic& defaults = MakeActivator();
    defaults.Activate();
    ActivateHaptic& heavy = MakeActivator();
    heavy.Configure({.hapticType = HapticPattern::HeavyImpact});
    heavy.Activate();
    // The pattern passed in the call is played in place of the configured HeavyImpact.
    heavy.Activate(HapticPattern::Warning);
    EXPECT_EQ(Haptics().Patterns(),
              (std::vector<HapticPattern>{HapticPattern::LightImpact, HapticPattern::HeavyImpact,
                                          HapticPattern::Warning}));

    Haptics().Clear();
    HapticsManager::SetHapticsOn(false);
    heavy.Activate();
    heavy.MainfestPermissionHolder();
    EXPECT_TRUE(Haptics().Patterns().empty());
    EXPECT_EQ(Haptics().VibrationCount(), 1) << "the plain vibration does not ask the switch";
}

} // namespace
