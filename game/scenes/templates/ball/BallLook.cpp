/*
 * Fills, reads and checks the table of ball looks. The constructor registers the pattern names and
 * builds a complete default table, Read takes the fields from the asset, and OnLoaded checks the
 * finished values and reports each bad one to the reader under its key.
 */
#include "game/scenes/templates/ball/BallLook.h"

#include <cmath>
#include <string>

#include "game/scenes/AssetChecks.h"

namespace {

// Fully saturated, bright hue `h` in [0, 1).
engine::Color Hue(float h) {
    // The wheel has six sectors; in each, one channel is 1, one is 0 and the third follows f. For
    // h = 0.25, x is 1.5, the sector 1 and f 0.5, which gives {0.5, 1, 0}.
    const float x = h * 6;
    const int sector = static_cast<int>(x) % 6;
    const float f = x - std::floor(x);
    switch (sector) {
    case 0:
        return {1, f, 0, 1};
    case 1:
        return {1 - f, 1, 0, 1};
    case 2:
        return {0, 1, f, 1};
    case 3:
        return {0, 1 - f, 1, 1};
    case 4:
        return {f, 0, 1, 1};
    default:
        return {1, 0, 1 - f, 1};
    }
}

} // namespace

BallLook::BallLook() {
    // Registered before a Read can run on this object, because Level::Read takes the pattern by
    // name.
    engine::AssetReader::SetEnumNames<Pattern>({{"None", static_cast<int>(Pattern::None)},
                                                {"Stripe", static_cast<int>(Pattern::Stripe)},
                                                {"Stripes", static_cast<int>(Pattern::Stripes)},
                                                {"Rim", static_cast<int>(Pattern::Rim)}});
    // The stand-in when the file cannot be used: as many levels as the catalogue ships, each its own hue
    // and a little larger than the one before, so the board stays readable.
    // Past the first round of the wheel the hues come again, striped, half a step turned.
    constexpr int kHues = 12;
    constexpr int kLevels = 24;
    for (int i = 0; i < kLevels; ++i) {
        // The integer division i / kHues is the round. Entry 13 gives (1 + 0.5) / 12 = 0.125,
        // halfway between the hues of entries 1 and 2.
        const float hue = (static_cast<float>(i % kHues) + 0.5f * static_cast<float>(i / kHues)) / kHues;
        const engine::Color color = Hue(hue);
        // Perceived brightness with the Rec. 709 weights: pure green scores 0.7152 and gets black
        // digits, pure red 0.2126 and gets white ones.
        const bool light = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b > 0.5f;
        _levels.push_back({.color = color,
                           .diameter = 0.8f + 0.02f * static_cast<float>(i),
                           .pattern = i < kHues ? Pattern::None : Pattern::Stripe,
                           .numberColor = light ? engine::Color::Black() : engine::Color::White()});
    }
}

void BallLook::Level::Read(engine::AssetReader& r) {
    r.Field("Color", color);
    r.Field("Diameter", diameter);
    r.Field("Pattern", pattern);
    r.Field("Accent", accent);
    r.Field("Metallic", metallic);
    // An absent key leaves the optional empty, which NumberColorOf takes as the shared colour. A
    // present one needs a value in place first, since Field reads into an existing colour.
    if (r.Has("NumberColor")) {
        numberColor = engine::Color::White();
        r.Field("NumberColor", *numberColor);
    }
}

// The index counts from 0, and at() throws when it lies outside the table.
engine::Color BallLook::NumberColorOf(int index) const {
    return _levels.at(static_cast<std::size_t>(index)).numberColor.value_or(_numberColor);
}

void BallLook::Read(engine::AssetReader& r) {
    r.Field("_levels", _levels);
    r.Field("_specular", _specular);
    r.Field("_shininess", _shininess);
    r.Field("_flatShading", _flatShading);
    r.Field("_numberSize", _numberSize);
    r.Field("_numberColor", _numberColor);
    r.Field("_numberOutline", _numberOutline);
}

// Runs on the whole table because each diameter is compared with its neighbour's. Keys count from
// 0, so "_levels[0]" is level 1.
void BallLook::OnLoaded(engine::AssetReader& r) {
    if (_levels.empty()) r.Fail("_levels", "must list at least one ball level");
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        const std::string key = "_levels[" + std::to_string(i) + "]";
        AssetChecks::Colour(r, key + ".Color", _levels[i].color);
        AssetChecks::Positive(r, key + ".Diameter", _levels[i].diameter);
        AssetChecks::Colour(r, key + ".Accent", _levels[i].accent);
        if (_levels[i].numberColor) AssetChecks::Colour(r, key + ".NumberColor", *_levels[i].numberColor);
        // A merged ball must read as the bigger one at a glance.
        if (i > 0 && !(_levels[i].diameter > _levels[i - 1].diameter))
            r.Fail(key + ".Diameter", "must be larger than the level below it");
    }
    // Written as a negated comparison so that NaN, which fails every comparison, is reported too.
    if (!(_specular >= 0)) r.Fail("_specular", "must be at least 0");
    if (!(_shininess >= 1)) r.Fail("_shininess", "must be at least 1");
    AssetChecks::Positive(r, "_numberSize", _numberSize);
    AssetChecks::Colour(r, "_numberColor", _numberColor);
    AssetChecks::Colour(r, "_numberOutline.color", _numberOutline.color);
    AssetChecks::AtLeast(r, "_numberOutline.width", _numberOutline.width, 0.0f);
}
