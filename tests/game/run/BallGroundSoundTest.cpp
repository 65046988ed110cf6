// The rolling hum of a run ball: silent while the ball falls, playing once it rolls, paused again in the
// air, at volume 0 while sounds are off, and stopped for good when the level ends.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/di/Context.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/BallGroundChecker.h"
#include "game/run/BallGroundSound.h"
#include "game/run/EndLevelHandler.h"
#include "game/services/sounds/SoundsManager.h"
#include "tests/game/run/RunTrackFixture.h"

using run_test::RunTrackTest;

namespace {

class BallGroundSoundTest : public RunTrackTest {};

TEST_F(BallGroundSoundTest, HumsWhileOnTheGroundAtTheSoundSettingAndStopsWhenTheLevelEnds) {
    LoadTrack();
    BallEntity& ball = Launch({0, 3.0f, 0});
    auto* hum = ball.GetComponent<engine::AudioSource>();
    auto* checker = ball.GetComponent<BallGroundChecker>();
    ASSERT_NE(hum, nullptr);
    const float volume = hum->Volume();
    App().Step(5);
    EXPECT_FALSE(hum->IsPlaying()) << "falling";
    ASSERT_TRUE(App().StepUntil([&] { return checker->Ground(); }, 3.0f));
    App().Step();
    EXPECT_TRUE(hum->IsPlaying());

    auto* sounds = engine::Runtime::Current().ProjectContext().TryResolve<SoundsManager>();
    ASSERT_NE(sounds, nullptr);
    sounds->SetSoundsOn(false);
    EXPECT_FLOAT_EQ(hum->Volume(), 0.0f);
    EXPECT_TRUE(hum->IsPlaying()) << "it keeps playing, silently";
    sounds->SetSoundsOn(true);
    EXPECT_FLOAT_EQ(hum->Volume(), volume);

    // Thrown up into the air: paused until it lands again.
    ball.GetComponent<engine::Rigidbody>()->SetVelocity({0, 8, 0});
    ASSERT_TRUE(App().StepUntil([&] { return !checker->Ground(); }, 1.0f));
    EXPECT_TRUE(hum->IsPaused());
    ASSERT_TRUE(App().StepUntil([&] { return checker->Ground(); }, 3.0f));
    EXPECT_TRUE(hum->IsPlaying());

    EndLevelHandler::onLevelEnded.Invoke();
    EXPECT_FALSE(hum->IsPlaying());
    EXPECT_TRUE(ball.GetComponent<BallGroundSound>()->Stopped());
    ball.GetComponent<engine::Rigidbody>()->SetVelocity({0, 8, 0});
    App().StepSeconds(2.0f);
    EXPECT_FALSE(hum->IsPlaying()) << "for good";
}

} // namespace
