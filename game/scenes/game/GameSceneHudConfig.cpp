#include "game/scenes/game/GameSceneHudConfig.h"

#include "engine/assets/AssetReader.h"
#include "game/scenes/AssetChecks.h"

using AssetChecks::Above;
using AssetChecks::AtLeast;

void GameSceneHudConfig::CoinCounter::Read(engine::AssetReader& r) {
    r.Field("_text", text);
    r.Field("_fontSize", fontSize);
    r.Field("_top", top);
    r.Field("_size", size);
    r.Field("_color", color);
    r.Field("_backColor", backColor);
    r.Field("_popScale", popScale);
    r.Field("_tween", tween);
    Above(r, "_fontSize", fontSize, 0.0f);
    Above(r, "_size", size.x, 0.0f);
    Above(r, "_size", size.y, 0.0f);
    AssetChecks::Colour(r, "_color", color);
    AssetChecks::Colour(r, "_backColor", backColor);
    Above(r, "_popScale", popScale, 0.0f);
    // The flash lasts the tween's duration: without one a refused purchase would show nothing.
    if (!(tween.duration > 0.0f)) r.Fail("_tween", "its duration must be above 0");
    if (!(tween.delay >= 0.0f)) r.Fail("_tween", "its delay must be at least 0");
    // A counter that pops for ever never rests at its size.
    if (tween.loopCount < 1) r.Fail("_tween", "its loopCount must be at least 1");
}

void GameSceneHudConfig::Toggles::Read(engine::AssetReader& r) {
    r.Field("_size", size);
    r.Field("_left", left);
    r.Field("_top", top);
    r.Field("_spacing", spacing);
    r.Field("_iconSize", iconSize);
    Above(r, "_size", size, 0.0f);
    // Closer than their size, the switches would overlap and a press could reach the wrong one.
    AtLeast(r, "_spacing", spacing, size);
    Above(r, "_iconSize", iconSize, 0.0f);
    if (iconSize > 1.0f) r.Fail("_iconSize", "must be at most 1 (as big as the switch)");
}

void GameSceneHudConfig::Read(engine::AssetReader& r) {
    r.Field("_coinCounter", coinCounter);
    r.Field("_toggles", toggles);
}
