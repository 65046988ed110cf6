/*
 * Reads the run's settings from the scene asset into members that already hold their defaults,
 * then tests the results. Each nested struct has its own Read, so a window's button applies the
 * button rules wherever it appears. Reading comes before the range checks because those look at
 * the members, not at the asset. Failures are reported under the asset's key, so a new setting
 * needs the same key spelling in its Field call and its check.
 */
#include "game/scenes/game/RunSceneConfig.h"

#include "engine/assets/AssetReader.h"
#include "game/scenes/AssetChecks.h"

using AssetChecks::AtLeast;
using AssetChecks::Positive;

void RunSceneConfig::FollowCamera::Read(engine::AssetReader& r) {
    r.Field("_offset", offset);
    r.Field("_eulerAngles", eulerAngles);
    r.Field("_damping", damping);
    r.Field("_fieldOfView", fieldOfView);
    // The bound is inclusive: 1 passes, while 0 or a negative angle is reported.
    AtLeast(r, "_fieldOfView", fieldOfView, 1.0f);
    // Each axis has its own damping and 0 is allowed. All three report under the one key, as the
    // asset holds them as a single vector.
    for (float d : {damping.x, damping.y, damping.z})
        AtLeast(r, "_damping", d, 0.0f);
}

void RunSceneConfig::Button::Read(engine::AssetReader& r) {
    r.Field("_anchor", anchor);
    r.Field("_position", position);
    r.Field("_size", size);
    r.Field("_color", color);
    r.Field("_text", text);
    r.Field("_fontSize", fontSize);
    AssetChecks::Colour(r, "_color", color);
    // Width and height are tested one by one, so a button of 360 by 0 is still reported.
    Positive(r, "_size", size.x);
    Positive(r, "_size", size.y);
    Positive(r, "_fontSize", fontSize);
}

void RunSceneConfig::WinWindow::Read(engine::AssetReader& r) {
    r.Field("_dimColor", dimColor);
    r.Field("_cardColor", cardColor);
    r.Field("_cardSize", cardSize);
    r.Field("_textColor", textColor);
    r.Field("_title", title);
    r.Field("_titleFontSize", titleFontSize);
    r.Field("_coinsFontSize", coinsFontSize);
    r.Field("_coinsColor", coinsColor);
    r.Field("_ballPictureSize", ballPictureSize);
    r.Field("_ballPictureSpacing", ballPictureSpacing);
    r.Field("_ballPictureCrop", ballPictureCrop);
    // Written as a negated range so that NaN fails too, since every comparison with NaN is false.
    // The crop is taken from both sides: 0.2 leaves 1 - 2 * 0.2 = 0.6 of the picture, and 0.5
    // would leave nothing.
    if (!(ballPictureCrop >= 0 && ballPictureCrop < 0.5f)) r.Fail("_ballPictureCrop", "must lie in 0 to 0.5");
    r.Field("_bottlePictureSize", bottlePictureSize);
    r.Field("_newBottleText", newBottleText);
    r.Field("_nextButton", nextButton);
    Positive(r, "_cardSize", cardSize.x);
    Positive(r, "_cardSize", cardSize.y);
    Positive(r, "_titleFontSize", titleFontSize);
    Positive(r, "_coinsFontSize", coinsFontSize);
    Positive(r, "_ballPictureSize", ballPictureSize);
    // Zero is fine here, unlike for the sizes: the pictures then simply touch.
    AtLeast(r, "_ballPictureSpacing", ballPictureSpacing, 0.0f);
    r.Field("_coinsFormat", coinsFormat);
    r.Field("_openDuration", openDuration);
    r.Field("_countUpDuration", countUpDuration);
    r.Field("_pulseDuration", pulseDuration);
    r.Field("_pulseScale", pulseScale);
    Positive(r, "_openDuration", openDuration);
    Positive(r, "_countUpDuration", countUpDuration);
    Positive(r, "_pulseDuration", pulseDuration);
    // A factor, not an amount added: 1.06 is 6% larger than the button at rest.
    Positive(r, "_pulseScale", pulseScale);
}

void RunSceneConfig::LoseWindow::Read(engine::AssetReader& r) {
    r.Field("_dimColor", dimColor);
    r.Field("_cardColor", cardColor);
    r.Field("_cardSize", cardSize);
    r.Field("_textColor", textColor);
    r.Field("_title", title);
    r.Field("_titleFontSize", titleFontSize);
    r.Field("_lineFontSize", lineFontSize);
    r.Field("_brokenFormat", brokenFormat);
    r.Field("_coinsFormat", coinsFormat);
    r.Field("_ballFormat", ballFormat);
    r.Field("_openDuration", openDuration);
    r.Field("_retryButton", retryButton);
    // The retry button is missing from these checks because Button::Read tests its values.
    Positive(r, "_cardSize", cardSize.x);
    Positive(r, "_cardSize", cardSize.y);
    Positive(r, "_titleFontSize", titleFontSize);
    Positive(r, "_lineFontSize", lineFontSize);
    Positive(r, "_openDuration", openDuration);
}

void RunSceneConfig::Read(engine::AssetReader& r) {
    r.Field("_followCameras", followCameras);
    r.Field("_followPriority", followPriority);
    // The enum travels through text. Starting from the current value's name means a key left out
    // of the asset still matches a branch below and changes nothing.
    std::string type = followType == FollowType::First    ? "First"
                       : followType == FollowType::Middle ? "Middle"
                                                          : "Last";
    r.Field("_followType", type);
    // The match is exact, so "first" is refused. On a refusal followType keeps the value it had.
    if (type == "First")
        followType = FollowType::First;
    else if (type == "Middle")
        followType = FollowType::Middle;
    else if (type == "Last")
        followType = FollowType::Last;
    else
        r.Fail("_followType", "must be First, Middle or Last, found \"" + type + "\"");
    r.Field("_followSpeed", followSpeed);
    r.Field("_endDelay", endDelay);
    r.Field("_killZoneTop", killZoneTop);
    r.Field("_killZoneThickness", killZoneThickness);
    r.Field("_killZoneBeyond", killZoneBeyond);
    r.Field("_lidOpenAngle", lidOpenAngle);
    r.Field("_lidOpenDuration", lidOpenDuration);
    r.Field("_rewardBallRise", rewardBallRise);
    r.Field("_rewardBallRiseDuration", rewardBallRiseDuration);
    r.Field("_chestRewards", chestRewards);
    r.Field("_startButton", startButton);
    r.Field("_cameraButton", cameraButton);
    r.Field("_winWindow", winWindow);
    r.Field("_loseWindow", loseWindow);
    // The default list has three cameras, so this catches an asset that sets an empty one.
    if (followCameras.empty()) r.Fail("_followCameras", "must list at least one follow camera");
    AtLeast(r, "_followSpeed", followSpeed, 0.0f);
    AtLeast(r, "_endDelay", endDelay, 0.0f);
    // The top and the lid's angle have no such check because negative values are normal for them:
    // a top of -2 with a thickness of 2 spans heights -2 to -4.
    Positive(r, "_killZoneThickness", killZoneThickness);
    AtLeast(r, "_lidOpenDuration", lidOpenDuration, 0.0f);
    AtLeast(r, "_rewardBallRise", rewardBallRise, 0.0f);
    AtLeast(r, "_rewardBallRiseDuration", rewardBallRiseDuration, 0.0f);
    // Single rewards may have weight 0, as long as one can be drawn. An empty list fails as well,
    // because the loop never sets the flag.
    bool anyLot = false;
    for (const auto& reward : chestRewards)
        anyLot |= reward.Weight > 0;
    if (!anyLot) r.Fail("_chestRewards", "must hold at least one reward with a positive Weight");
}
