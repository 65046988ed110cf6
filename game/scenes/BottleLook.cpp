/*
 * Fills and checks the look of bottles and flasks. The constructor and the member initialisers
 * give a complete look, Read takes the fields over it by key, and OnLoaded judges the values Read
 * left behind, so it has to come second. Both shapes share one reader and one loop of checks.
 */
#include "game/scenes/BottleLook.h"

#include <string>

#include "game/scenes/AssetChecks.h"

BottleLook::BottleLook() {
    // The stand-in when the file cannot be used: as many levels as the catalogue ships, in one glass green
    // growing darker, so a stronger bottle still reads as one.
    constexpr int kLevels = 8;
    for (int i = 0; i < kLevels; ++i) {
        // Level 0 has shade 1 and level 7 has 1 - 0.49 = 0.51, so green runs from 0.85 down to
        // about 0.43. From i = 15 on the factor would be negative, which limits how far kLevels
        // can grow.
        const float shade = 1.0f - 0.07f * static_cast<float>(i);
        _tints.push_back({0.45f * shade, 0.85f * shade, 0.6f * shade, 1});
    }
}

void BottleLook::Shape::Read(engine::AssetReader& r) {
    r.Field("RoundBody", roundBody);
    r.Field("BodyDiameter", bodyDiameter);
    r.Field("BodyHeight", bodyHeight);
    r.Field("ShoulderHeight", shoulderHeight);
    r.Field("NeckDiameter", neckDiameter);
    r.Field("NeckHeight", neckHeight);
    r.Field("CorkDiameter", corkDiameter);
    r.Field("CorkHeight", corkHeight);
}

void BottleLook::Read(engine::AssetReader& r) {
    r.Field("_tints", _tints);
    r.Field("_specular", _specular);
    r.Field("_shininess", _shininess);
    r.Field("_corkColor", _corkColor);
    r.Field("_flatShading", _flatShading);
    r.Field("_bottle", _bottle);
    r.Field("_flask", _flask);
}

void BottleLook::OnLoaded(engine::AssetReader& r) {
    if (_tints.empty()) r.Fail("_tints", "must list at least one bottle level");
    for (std::size_t i = 0; i < _tints.size(); ++i)
        AssetChecks::Colour(r, "_tints[" + std::to_string(i) + "]", _tints[i]);
    // The comparison is negated so that NaN fails too; `_specular < 0` would let it pass.
    if (!(_specular >= 0)) r.Fail("_specular", "must be at least 0");
    if (!(_shininess >= 1)) r.Fail("_shininess", "must be at least 1");
    AssetChecks::Colour(r, "_corkColor", _corkColor);
    for (const auto& [key, shape] : {std::pair{"_bottle", &_bottle}, std::pair{"_flask", &_flask}}) {
        const std::string k = key;
        AssetChecks::Positive(r, k + ".BodyDiameter", shape->bodyDiameter);
        AssetChecks::Positive(r, k + ".BodyHeight", shape->bodyHeight);
        if (!(shape->shoulderHeight >= 0)) r.Fail(k + ".ShoulderHeight", "must be at least 0");
        AssetChecks::Positive(r, k + ".NeckDiameter", shape->neckDiameter);
        AssetChecks::Positive(r, k + ".NeckHeight", shape->neckHeight);
        AssetChecks::Positive(r, k + ".CorkDiameter", shape->corkDiameter);
        AssetChecks::Positive(r, k + ".CorkHeight", shape->corkHeight);
        // Equal widths pass. The cork has no such limit: by default it is 0.26 wide on a 0.22
        // neck.
        if (shape->neckDiameter > shape->bodyDiameter)
            r.Fail(k + ".NeckDiameter", "must not be wider than the body");
    }
}
