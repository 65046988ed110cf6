#pragma once
// The game scene's tutorial as a designer tunes it (the "_tutorial" section of the scene asset): the
// overlay's darkness and holes, the merge markers, the hand, the step timings and pose loops, and the names
// of the buy and start buttons the steps lead to. Every value is checked when the asset loads.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/tutorial/HandPointer.h"

namespace engine {
class AssetReader;
}

struct TutorialSceneConfig {
    struct Pose {
        HandPointer::State state = HandPointer::State::Pointing;
        /// Seconds of real time the pose is held.
        float delay = 0.0f;
        void Read(engine::AssetReader& r);
    };

    /// Root canvases draw by this order: the tutorial covers the rest of the interface.
    int sortingOrder = 50;
    engine::Color overlayColor{0.04f, 0.06f, 0.12f, 0.72f};
    /// Added around each hole and the rounding of its corners, in screen pixels.
    float holePadding = 2.0f;
    float holeCornerRadius = 24.0f;
    /// The ring drawn over each ball of the merge step, in reference pixels.
    float markerSize = 190.0f;
    std::string markerSprite = "Ring";
    engine::Color markerColor{1, 1, 1, 0.9f};
    /// The hand in reference pixels; its pivot is the fingertip in the picture.
    engine::Vec2 handSize{190, 190};
    engine::Vec2 handPivot{0.375f, 0.97f};
    /// The ring flashed under the fingertip while pressing, in reference pixels.
    float pressEffectSize = 90.0f;
    engine::Color pressEffectColor{1, 1, 1, 0.85f};
    /// The identifiers the buy and play steps' buttons are bound under in the scene's context.
    std::string buyButton = "Buy Button";
    std::string playButton = "Start Button";
    float buyHoleDelay = 1.0f;
    std::vector<Pose> tapPoses{{HandPointer::State::Pointing, 1.0f}, {HandPointer::State::Pressing, 0.3f}};
    std::vector<Pose> dragPoses{{HandPointer::State::Pointing, 0.2f},
                                {HandPointer::State::Pressing, 0.2f},
                                {HandPointer::State::Pressing, 0.8f},
                                {HandPointer::State::Pressing, 0.2f},
                                {HandPointer::State::Pointing, 0.2f}};
    float swipeDuration = 0.8f;
    float stayOnFromDuration = 0.4f;
    float stayOnToDuration = 0.4f;

    void Read(engine::AssetReader& r);
};
