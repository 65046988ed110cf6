#include "game/scenes/BallLook.h"

#include <cmath>
#include <string>

#include "game/scenes/AssetChecks.h"

namespace {

// Fully saturated, bright hue `h` in [0, 1).
engine::Color Hue(float h) {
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
    // The stand-in when the file cannot be used: as many levels as the catalogue ships, each its own hue
    // and a little larger than the one before, so the board stays readable.
    constexpr int kLevels = 12;
    for (int i = 0; i < kLevels; ++i)
        _levels.push_back({Hue(static_cast<float>(i) / kLevels), 0.8f + 0.05f * static_cast<float>(i)});
}

void BallLook::Level::Read(engine::AssetReader& r) {
    r.Field("Color", color);
    r.Field("Diameter", diameter);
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

void BallLook::OnLoaded(engine::AssetReader& r) {
    if (_levels.empty()) r.Fail("_levels", "must list at least one ball level");
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        const std::string key = "_levels[" + std::to_string(i) + "]";
        AssetChecks::Colour(r, key + ".Color", _levels[i].color);
        AssetChecks::Positive(r, key + ".Diameter", _levels[i].diameter);
        // A merged ball must read as the bigger one at a glance.
        if (i > 0 && !(_levels[i].diameter > _levels[i - 1].diameter))
            r.Fail(key + ".Diameter", "must be larger than the level below it");
    }
    if (!(_specular >= 0)) r.Fail("_specular", "must be at least 0");
    if (!(_shininess >= 1)) r.Fail("_shininess", "must be at least 1");
    AssetChecks::Positive(r, "_numberSize", _numberSize);
    AssetChecks::Colour(r, "_numberColor", _numberColor);
    AssetChecks::Colour(r, "_numberOutline.color", _numberOutline.color);
    AssetChecks::AtLeast(r, "_numberOutline.width", _numberOutline.width, 0.0f);
}
