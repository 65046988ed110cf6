/*
 * Reads the shop's settings from the scene asset and checks sizes, colours, timings and the gift
 * formula. The top-level Read takes the three interface blocks first, each of which reads and
 * checks itself, and then handles the formula and the renderer's name. Within a block the fields
 * are read before their checks, since a check may compare two of them, as the icon's with the
 * button's size. Enum names have to be registered before the field that uses them is read.
 */
#include "game/scenes/game/ShopSceneConfig.h"

#include "Gearbox/Formula/FormulaField.h"
#include "Gearbox/Formula/FormulaValidator.h"
#include <algorithm>

#include "engine/assets/AssetReader.h"
#include "game/scenes/AssetChecks.h"

using AssetChecks::Above;
using AssetChecks::AtLeast;
using AssetChecks::Colour;

namespace {

// Haptic patterns are written by name in the asset ("LightImpact"); a number is accepted too.
void NameHapticPatterns() {
    using engine::HapticPattern;
    // A function-local static runs its initialiser once, on the first call, so later reads of the
    // asset skip the registration.
    static const bool named = [] {
        // The values come from the enum itself, so reordering it keeps the names right. A new
        // pattern needs an entry here before an asset can use its name.
        engine::AssetReader::SetEnumNames<HapticPattern>({{"Selection", int(HapticPattern::Selection)},
                                                          {"Success", int(HapticPattern::Success)},
                                                          {"Warning", int(HapticPattern::Warning)},
                                                          {"Failure", int(HapticPattern::Failure)},
                                                          {"LightImpact", int(HapticPattern::LightImpact)},
                                                          {"MediumImpact", int(HapticPattern::MediumImpact)},
                                                          {"HeavyImpact", int(HapticPattern::HeavyImpact)},
                                                          {"RigidImpact", int(HapticPattern::RigidImpact)},
                                                          {"SoftImpact", int(HapticPattern::SoftImpact)},
                                                          {"None", int(HapticPattern::None)}});
        return true;
    }();
    (void)named;
}

// Both parts must be above 0 and report under the same key: 500 by 0 fails on the height alone.
void Positive(engine::AssetReader& r, const std::string& key, engine::Vec2 v) {
    Above(r, key, v.x, 0.0f);
    Above(r, key, v.y, 0.0f);
}

} // namespace

void ShopSceneConfig::BuyButton::Read(engine::AssetReader& r) {
    r.Field("_position", position);
    r.Field("_size", size);
    r.Field("_color", color);
    r.Field("_iconSize", iconSize);
    r.Field("_iconUv", iconUv);
    r.Field("_priceFontSize", priceFontSize);
    r.Field("_levelFontSize", levelFontSize);
    r.Field("_counterFontSize", counterFontSize);
    r.Field("_textColor", textColor);
    r.Field("_badgeColor", badgeColor);
    r.Field("_textFormat", textFormat);
    r.Field("_noSpaceString", noSpaceString);
    r.Field("_levelFormat", levelFormat);
    r.Field("_counterFormat", counterFormat);
    r.Field("_canBuyColor", canBuyColor);
    r.Field("_cannotBuyColor", cannotBuyColor);
    r.Field("_textOutline", textOutline);
    Positive(r, "_size", size);
    Above(r, "_iconSize", iconSize, 0.0f);
    // The picture shares the button with the texts: it may not take all of it.
    if (iconSize >= size.x) r.Fail("_iconSize", "must be less than the button's width (_size)");
    // Testing the smaller of the two covers both: if it is at least 0, so is the other. The next
    // check does the same for width and height, but there 0 is refused because it would show no
    // picture.
    AtLeast(r, "_iconUv", std::min(iconUv.x, iconUv.y), 0.0f);
    Above(r, "_iconUv", std::min(iconUv.z, iconUv.w), 0.0f);
    // The default passes with 0.2 + 0.6 = 0.8 on each axis. A start of 0.5 with the same width
    // gives 1.1 and fails.
    if (iconUv.x + iconUv.z > 1.0f || iconUv.y + iconUv.w > 1.0f)
        r.Fail("_iconUv", "must lie inside the picture (x + width and y + height at most 1)");
    Above(r, "_priceFontSize", priceFontSize, 0.0f);
    Above(r, "_levelFontSize", levelFontSize, 0.0f);
    Above(r, "_counterFontSize", counterFontSize, 0.0f);
    // The first entry spells out std::pair so that the list's element type can be deduced; the
    // braced entries after it take that type. Keep a spelled-out pair in the list when changing
    // it.
    for (const auto& [key, c] : {std::pair{"_color", color},
                                 {"_textColor", textColor},
                                 {"_badgeColor", badgeColor},
                                 {"_canBuyColor", canBuyColor},
                                 {"_cannotBuyColor", cannotBuyColor},
                                 {"_textOutline.color", textOutline.color}})
        Colour(r, key, c);
    // The dotted keys point at a value inside the outline's own block. A width of 0 is accepted.
    AtLeast(r, "_textOutline.width", textOutline.width, 0.0f);
}

void ShopSceneConfig::SellArea::Read(engine::AssetReader& r) {
    // Must come before "_hapticType" is read below, or its pattern names would not be known yet.
    NameHapticPatterns();
    r.Field("_bucketSize", bucketSize);
    r.Field("_dropSize", dropSize);
    r.Field("_normalColor", normalColor);
    r.Field("_dragColor", dragColor);
    r.Field("_coinsOffset", coinsOffset);
    r.Field("_coinsFormat", coinsFormat);
    r.Field("_coinsFontSize", coinsFontSize);
    r.Field("_coinsColor", coinsColor);
    r.Field("_coinsRise", coinsRise);
    r.Field("_coinsLifetime", coinsLifetime);
    r.Field("_hapticType", hapticType);
    Above(r, "_bucketSize", bucketSize, 0.0f);
    Positive(r, "_dropSize", dropSize);
    Above(r, "_coinsFontSize", coinsFontSize, 0.0f);
    // A rise of 0 is allowed: the text then fades where it appeared.
    AtLeast(r, "_coinsRise", coinsRise, 0.0f);
    // A text that never goes would pile up over the bucket with every sale.
    Above(r, "_coinsLifetime", coinsLifetime, 0.0f);
    // The same keyed list as for the button, so a failure names the colour at fault.
    for (const auto& [key, c] :
         {std::pair{"_normalColor", normalColor}, {"_dragColor", dragColor}, {"_coinsColor", coinsColor}})
        Colour(r, key, c);
}

void ShopSceneConfig::NewTierWindow::Read(engine::AssetReader& r) {
    r.Field("_title", title);
    r.Field("_levelFormat", levelFormat);
    r.Field("_buttonText", buttonText);
    r.Field("_dimColor", dimColor);
    r.Field("_cardSize", cardSize);
    r.Field("_cardColor", cardColor);
    r.Field("_textColor", textColor);
    r.Field("_buttonColor", buttonColor);
    r.Field("_titleFontSize", titleFontSize);
    r.Field("_levelFontSize", levelFontSize);
    r.Field("_buttonFontSize", buttonFontSize);
    r.Field("_pictureSize", pictureSize);
    r.Field("_buttonSize", buttonSize);
    r.Field("_openDuration", openDuration);
    r.Field("_closeDuration", closeDuration);
    r.Field("_firstAnnouncedLevel", firstAnnouncedLevel);
    r.Field("_openDelay", openDelay);
    // With 0 the window follows the merge without a pause.
    AtLeast(r, "_openDelay", openDelay, 0.0f);
    Positive(r, "_cardSize", cardSize);
    Positive(r, "_buttonSize", buttonSize);
    Above(r, "_titleFontSize", titleFontSize, 0.0f);
    Above(r, "_levelFontSize", levelFontSize, 0.0f);
    Above(r, "_buttonFontSize", buttonFontSize, 0.0f);
    Above(r, "_pictureSize", pictureSize, 0.0f);
    // Both are waited for: the window is closed only when its closing animation has played.
    Above(r, "_openDuration", openDuration, 0.0f);
    Above(r, "_closeDuration", closeDuration, 0.0f);
    // The level is zero-based, so 0 announces every ball. The default of 2 skips levels 0 and 1,
    // and the first window shows "Ball 3".
    AtLeast(r, "_firstAnnouncedLevel", firstAnnouncedLevel, 0);
    for (const auto& [key, c] : {std::pair{"_dimColor", dimColor},
                                 {"_cardColor", cardColor},
                                 {"_textColor", textColor},
                                 {"_buttonColor", buttonColor}})
        Colour(r, key, c);
}

void ShopSceneConfig::Read(engine::AssetReader& r) {
    r.Field("_buyButton", buyButton);
    r.Field("_sellArea", sellArea);
    r.Field("_newTierWindow", newTierWindow);
    // A formula goes through its own reader instead of r.Field. At the default "{0}*0.25", 8
    // finished levels give a level 2 ball.
    Gearbox::Formula::FormulaField::Read(r, "_giftBallLevel", giftBallLevel);
    r.Field("_worldRenderer", worldRenderer);
    // The default is a real name, so this catches an asset that sets an empty one.
    if (worldRenderer.empty()) r.Fail("_worldRenderer", "must name the board texts' renderer");
    Gearbox::Formula::FormulaValidator validator(r.File());
    // The key is given with its full path so the message can be found in the asset: under "_shop"
    // it reads "_shop._giftBallLevel", and at the root it has no leading dot.
    validator.Check(r.Path().empty() ? "_giftBallLevel" : r.Path() + "._giftBallLevel", giftBallLevel, 0,
                    1000, "normal levels finished");
    // Comes last, after the check whose findings it reports.
    validator.Report();
}
