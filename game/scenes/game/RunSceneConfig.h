#pragma once
// The run's section of the game scene asset (`_run` in assets/config/scenes/GameScene.json): the follow
// cameras and the follower they track, the kill zones around the track, the chests' opening and reward
// draw, the pause before the level's outcome, the start and camera-switch buttons, the win windows and
// the card of a lost level.
// Positions of interface elements are in reference pixels from their anchor; the defaults are the shipped
// values.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/run/FollowType.h"
#include "game/run/FormulaAndWeight.h"

namespace engine {
class AssetReader;
}

struct RunSceneConfig {
    struct FollowCamera {
        /// From the follower, in world axes; the camera keeps its own angles.
        engine::Vec3 offset{0, 4.5f, -8.0f};
        engine::Vec3 eulerAngles{22, 0, 0};
        engine::Vec3 damping{0.3f, 0.6f, 0.2f};
        float fieldOfView = 60.0f;
        void Read(engine::AssetReader& r);
    };
    struct Button {
        /// Anchor in the screen (0..1 each way), position from it and size, in reference pixels.
        engine::Vec2 anchor{1, 0};
        engine::Vec2 position{-230, 200};
        engine::Vec2 size{360, 160};
        engine::Color color = engine::Color::FromHex(0x2ECC71);
        std::string text;
        float fontSize = 64;
        void Read(engine::AssetReader& r);
    };
    struct WinWindow {
        engine::Color dimColor{0, 0, 0, 0.55f};
        engine::Color cardColor = engine::Color::White();
        /// The window without a bottle; the one with it is taller by the bottle's picture and caption.
        engine::Vec2 cardSize{860, 860};
        engine::Color textColor = engine::Color::FromHex(0x2B4C7E);
        std::string title = "Level complete!";
        float titleFontSize = 84;
        /// The coins line: an icon-less "+N" under the title.
        float coinsFontSize = 72;
        engine::Color coinsColor = engine::Color::FromHex(0xF5A623);
        /// Reward ball pictures, in a row.
        float ballPictureSize = 190;
        float ballPictureSpacing = 20;
        /// Share of the preview cut away on each side, so the ball fills its picture.
        float ballPictureCrop = 0.2f;
        /// The new bottle's picture (the window with the bottle).
        engine::Vec2 bottlePictureSize{220, 440};
        std::string newBottleText = "New bottle!";
        Button nextButton{{0.5f, 0}, {0, 150}, {460, 160}, engine::Color::FromHex(0x2ECC71), "Next", 64};
        /// {0} is the coins this run earned; <sprite=0> is the coin's picture.
        std::string coinsFormat = "<sprite=0> +{0}";
        /// Seconds of real time: the card grows in with an overshoot; the coins count up from 0 once it
        /// stands; the next-level button then breathes, one cycle of growing and shrinking by `pulseScale`.
        float openDuration = 0.45f;
        float countUpDuration = 0.8f;
        float pulseDuration = 0.6f;
        float pulseScale = 1.06f;
        void Read(engine::AssetReader& r);
    };
    /// The card of a lost level: what the run reached, and the button that plays the level again.
    struct LoseWindow {
        engine::Color dimColor{0, 0, 0, 0.55f};
        engine::Color cardColor = engine::Color::White();
        engine::Vec2 cardSize{860, 780};
        engine::Color textColor = engine::Color::FromHex(0x2B4C7E);
        std::string title = "Try again";
        float titleFontSize = 84;
        float lineFontSize = 56;
        /// {0} is the count of bottles and flasks broken in the run, {1} the coins they paid and {2} the
        /// best ball on the board (shown one-based); <sprite=0> is the coin's picture.
        std::string brokenFormat = "Bottles broken: {0}";
        std::string coinsFormat = "Earned: <sprite=0> {1}";
        std::string ballFormat = "Best ball: {2}";
        float openDuration = 0.45f;
        Button retryButton{{0.5f, 0},   {0, 150}, {520, 160}, engine::Color::FromHex(0xF39C12),
                           "Try again", 64};
        void Read(engine::AssetReader& r);
    };

    std::vector<FollowCamera> followCameras{
        FollowCamera{}, FollowCamera{{0, 11, -4}, {58, 0, 0}, {0.3f, 0.6f, 0.3f}, 55},
        FollowCamera{{5, 3.5f, -5}, {18, -42, 0}, {0.3f, 0.6f, 0.2f}, 60}};
    /// Below the board camera's, so switching the board camera off hands the view over.
    int followPriority = 5;
    FollowType followType = FollowType::First;
    float followSpeed = 5.0f;
    /// Seconds between the last ball's end and the outcome.
    float endDelay = 2.0f;
    /// The zone under the whole track that ends falling balls: its top height and thickness; and the wall
    /// of the same kind this far past the track's end.
    float killZoneTop = -2.0f;
    float killZoneThickness = 2.0f;
    float killZoneBeyond = 3.0f;
    /// The chests: how far the lid turns open, in how long, and the reward draw (the shipped tuning, so a
    /// scene asset without the key still plays the tuned game).
    float lidOpenAngle = -110.0f;
    float lidOpenDuration = 0.5f;
    /// How high above the open box the reward ball rises, in world units, and in how long.
    float rewardBallRise = 0.6f;
    float rewardBallRiseDuration = 0.8f;
    std::vector<FormulaAndWeight> chestRewards{
        FormulaAndWeight{Gearbox::Formula::Formula<int>("{0}*0.22+1"), 3},
        FormulaAndWeight{Gearbox::Formula::Formula<int>("{0}*0.22+2"), 1}};
    Button startButton{{1, 0}, {-230, 200}, {360, 160}, engine::Color::FromHex(0x2ECC71), "Start", 72};
    Button cameraButton{{1, 0}, {-150, 200}, {180, 160}, engine::Color::FromHex(0x3498DB), "Cam", 52};
    WinWindow winWindow{};
    LoseWindow loseWindow{};

    void Read(engine::AssetReader& r);
};
