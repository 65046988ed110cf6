/*
 * Loads the menu's tuning from its asset and checks it. Each group has its own Read, which first
 * takes all its keys into the members and then checks the results, reporting a bad value through
 * the reader under its key. The top-level Read hands the groups to the reader as fields and checks
 * just the delay and the layout size itself. A new value needs a member with a default, a Field
 * line and, where its range matters, a check after the loading.
 */
#include "game/scenes/menu/MenuSceneConfig.h"

#include "engine/assets/AssetReader.h"
#include "game/scenes/AssetChecks.h"

using AssetChecks::Above;
using AssetChecks::AtLeast;
using AssetChecks::Colour;

namespace {

// For values that are a fraction of something else: 0.75 and 1 pass, 0 and 1.2 fail. The condition
// is written as a negated range so that NaN, for which every comparison is false, fails too.
void Share(engine::AssetReader& r, const std::string& key, float value) {
    if (!(value > 0 && value <= 1))
        r.Fail(key, "must lie above 0 and at most 1, found " + AssetChecks::Text(value));
}

// The axes are checked one by one but under the same key, since the asset holds them as one pair.
void PositiveSize(engine::AssetReader& r, const std::string& key, engine::Vec2 size) {
    Above(r, key, size.x, 0.0f);
    Above(r, key, size.y, 0.0f);
}

} // namespace

// Label and Button each serve two members, so their in-class defaults cannot suit both; the ones
// that differ are set here, while Play keeps the defaults of Button. The braces follow the order
// in which the struct declares its fields. Swapping fontSize and top there would still compile and
// silently exchange the two numbers here.
MenuSceneConfig::MenuSceneConfig() {
    _title = {"Shatterlane", 120, 330, engine::Color::FromHex(0x2B4C7E)};
    _levelLabel = {"Level {0}", 64, 620, engine::Color::FromHex(0x5B7BA8)};
    _gameSceneMenuButton = {{150, 110}, {110, 420}, engine::Color::FromHex(0x5B7BA8),
                            "Menu",     44,         engine::Color::White()};
}

void MenuSceneConfig::Look::Read(engine::AssetReader& r) {
    r.Field("_sky", sky);
    r.Field("_ambientLight", ambientLight);
    r.Field("_sunEulerAngles", sunEulerAngles);
    r.Field("_sunColor", sunColor);
    r.Field("_sunIntensity", sunIntensity);
    // The checks look at the members and not at the asset, so they have to come after the Field
    // calls.
    Colour(r, "_sky", sky);
    Colour(r, "_ambientLight", ambientLight);
    Colour(r, "_sunColor", sunColor);
    AtLeast(r, "_sunIntensity", sunIntensity, 0.0f);
}

void MenuSceneConfig::Label::Read(engine::AssetReader& r) {
    r.Field("_text", text);
    r.Field("_fontSize", fontSize);
    r.Field("_top", top);
    r.Field("_color", color);
    Above(r, "_fontSize", fontSize, 0.0f);
    Colour(r, "_color", color);
}

void MenuSceneConfig::Row::Read(engine::AssetReader& r) {
    r.Field("_y", y);
    r.Field("_spacing", spacing);
    r.Field("_bottlesCount", bottlesCount);
    r.Field("_dotsCount", dotsCount);
    r.Field("_dotSize", dotSize);
    r.Field("_dotColor", dotColor);
    AtLeast(r, "_spacing", spacing, 0.0f);
    AtLeast(r, "_bottlesCount", bottlesCount, 3);
    // Zero is a valid count: the bottles then stand next to each other with no dots between them.
    AtLeast(r, "_dotsCount", dotsCount, 0);
    PositiveSize(r, "_dotSize", dotSize);
    Colour(r, "_dotColor", dotColor);
}

void MenuSceneConfig::Bottle::Read(engine::AssetReader& r) {
    r.Field("_bigSize", bigSize);
    r.Field("_smallSize", smallSize);
    r.Field("_pictureWidth", pictureWidth);
    r.Field("_chosenModelLevel", chosenModelLevel);
    r.Field("_otherModelLevel", otherModelLevel);
    r.Field("_numberSize", numberSize);
    r.Field("_numberColor", numberColor);
    r.Field("_numberY", numberY);
    r.Field("_chosenCorkY", chosenCorkY);
    r.Field("_closedCorkY", closedCorkY);
    r.Field("_corkSize", corkSize);
    r.Field("_chosenCorkColor", chosenCorkColor);
    r.Field("_closedCorkColor", closedCorkColor);
    r.Field("_corkPop", corkPop);
    r.Field("_corkDuration", corkDuration);
    r.Field("_bonusStarAt", bonusStarAt);
    r.Field("_bonusStarSize", bonusStarSize);
    PositiveSize(r, "_bigSize", bigSize);
    Above(r, "_bonusStarSize", bonusStarSize, 0.0f);
    PositiveSize(r, "_smallSize", smallSize);
    // A fraction of the bottle's width: the default 0.75 of a 260 wide bottle gives a picture 195
    // wide.
    Share(r, "_pictureWidth", pictureWidth);
    // Bottle levels count from zero, so 0 is the first one and not a missing value.
    AtLeast(r, "_chosenModelLevel", chosenModelLevel, 0);
    AtLeast(r, "_otherModelLevel", otherModelLevel, 0);
    Above(r, "_numberSize", numberSize, 0.0f);
    Colour(r, "_numberColor", numberColor);
    Share(r, "_numberY", numberY);
    Share(r, "_chosenCorkY", chosenCorkY);
    Share(r, "_closedCorkY", closedCorkY);
    // The cork is sized relative to the bottle, hence Share on each axis and not PositiveSize. The
    // default 0.22 by 0.08 on a 260 by 390 bottle comes to about 57 by 31.
    Share(r, "_corkSize", corkSize.x);
    Share(r, "_corkSize", corkSize.y);
    Colour(r, "_chosenCorkColor", chosenCorkColor);
    Colour(r, "_closedCorkColor", closedCorkColor);
    AtLeast(r, "_corkDuration", corkDuration, 0.0f);
}

void MenuSceneConfig::Button::Read(engine::AssetReader& r) {
    r.Field("_size", size);
    r.Field("_offset", offset);
    r.Field("_color", color);
    r.Field("_text", text);
    r.Field("_fontSize", fontSize);
    r.Field("_textColor", textColor);
    PositiveSize(r, "_size", size);
    Colour(r, "_color", color);
    Above(r, "_fontSize", fontSize, 0.0f);
    Colour(r, "_textColor", textColor);
}

void MenuSceneConfig::Read(engine::AssetReader& r) {
    r.Field("_look", _look);
    r.Field("_title", _title);
    r.Field("_levelLabel", _levelLabel);
    r.Field("_row", _row);
    r.Field("_bottle", _bottle);
    r.Field("_playButton", _playButton);
    r.Field("_playDelay", _playDelay);
    r.Field("_layoutSize", _layoutSize);
    r.Field("_gameSceneMenuButton", _gameSceneMenuButton);
    AtLeast(r, "_playDelay", _playDelay, 0.0f);
    // The menu is scaled to fit this size, so neither side may be zero.
    PositiveSize(r, "_layoutSize", _layoutSize);
}
