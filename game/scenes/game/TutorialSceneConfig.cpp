/*
 * Reads the tutorial's settings from the scene asset and checks them. Read registers the hand
 * state names first, then takes the plain fields and the two pose loops, and ends with the range
 * checks. The loops go through ReadPoses, which tests a list as a whole, while Pose::Read tests
 * each pose alone.
 */
#include "game/scenes/game/TutorialSceneConfig.h"

#include "engine/assets/AssetReader.h"
#include "game/scenes/AssetChecks.h"

using AssetChecks::Above;
using AssetChecks::AtLeast;

namespace {

void ReadPoses(engine::AssetReader& r, const std::string& key,
               std::vector<TutorialSceneConfig::Pose>& poses) {
    r.Field(key, poses);
    // An empty loop, or one of no length, would spin the hand's sequence without ever letting time pass.
    if (poses.empty()) r.Fail(key, "needs at least one pose");
    // Single poses may have no length, so only the sum matters: the default tap loop lasts 1.0 +
    // 0.3 = 1.3 seconds.
    float total = 0.0f;
    for (const auto& pose : poses)
        total += pose.delay;
    if (total <= 0.0f) r.Fail(key, "must last longer than 0 seconds in all");
}

} // namespace

void TutorialSceneConfig::Pose::Read(engine::AssetReader& r) {
    r.Field("_state", state);
    r.Field("_delay", delay);
    // Compared as a number because a cast enum can hold values outside its names. The limits
    // follow the three states registered in Read, so a new state must raise them.
    const int s = static_cast<int>(state);
    if (s < 0 || s > 2) r.Fail("_state", "must be Pointing, Pressing or Up");
    AtLeast(r, "_delay", delay, 0.0f);
}

void TutorialSceneConfig::Read(engine::AssetReader& r) {
    // Has to precede ReadPoses, because the poses' states are written by name. The numbers must
    // match the values of HandPointer::State.
    engine::AssetReader::SetEnumNames<HandPointer::State>({{"Pointing", 0}, {"Pressing", 1}, {"Up", 2}});
    r.Field("_sortingOrder", sortingOrder);
    r.Field("_overlayColor", overlayColor);
    r.Field("_holePadding", holePadding);
    r.Field("_holeCornerRadius", holeCornerRadius);
    r.Field("_markerSize", markerSize);
    r.Field("_markerSprite", markerSprite);
    r.Field("_markerColor", markerColor);
    r.Field("_handSize", handSize);
    r.Field("_handPivot", handPivot);
    r.Field("_pressEffectSize", pressEffectSize);
    r.Field("_pressEffectColor", pressEffectColor);
    r.Field("_buyButton", buyButton);
    r.Field("_playButton", playButton);
    r.Field("_buyHoleDelay", buyHoleDelay);
    ReadPoses(r, "_tapPoses", tapPoses);
    ReadPoses(r, "_dragPoses", dragPoses);
    r.Field("_swipeDuration", swipeDuration);
    r.Field("_stayOnFromDuration", stayOnFromDuration);
    r.Field("_stayOnToDuration", stayOnToDuration);
    AtLeast(r, "_holePadding", holePadding, 0.0f);
    AtLeast(r, "_holeCornerRadius", holeCornerRadius, 0.0f);
    Above(r, "_markerSize", markerSize, 0.0f);
    Above(r, "_handSize", handSize.x, 0.0f);
    Above(r, "_handSize", handSize.y, 0.0f);
    AtLeast(r, "_pressEffectSize", pressEffectSize, 0.0f);
    // The steps find their buttons by these identifiers, so an empty one could not lead anywhere.
    if (buyButton.empty()) r.Fail("_buyButton", "must name the buy button");
    if (playButton.empty()) r.Fail("_playButton", "must name the start button");
    AtLeast(r, "_buyHoleDelay", buyHoleDelay, 0.0f);
    // The swipe itself needs a length, but the rests at either end may be 0.
    Above(r, "_swipeDuration", swipeDuration, 0.0f);
    AtLeast(r, "_stayOnFromDuration", stayOnFromDuration, 0.0f);
    AtLeast(r, "_stayOnToDuration", stayOnToDuration, 0.0f);
}
