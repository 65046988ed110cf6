#include "game/scenes/templates/bottle/BottleLook.h"

#include <set>
#include <string>

#include "game/scenes/AssetChecks.h"

namespace {

// The stand-in kinds when the file cannot be used: every kind the catalogues may name, in plain proportions.
std::vector<BottleKind> DefaultKinds() {
    using P = BottleKind::Profile;
    std::vector<BottleKind> kinds(5);
    kinds[0].name = "Bottle";
    kinds[0].shoulderHeight = 0.2f;
    kinds[1].name = "Flask";
    kinds[1].profile = P::Round;
    kinds[1].bodyDiameter = 0.75f;
    kinds[1].bodyHeight = 0.75f;
    kinds[2].name = "Jug";
    kinds[2].bodyDiameter = 0.8f;
    kinds[2].bodyHeight = 0.7f;
    kinds[2].handle = true;
    kinds[3].name = "Vase";
    kinds[3].profile = P::Round;
    kinds[3].footDiameter = 0.4f;
    kinds[3].footHeight = 0.12f;
    kinds[3].lipDiameter = 0.4f;
    kinds[3].corkHeight = 0;
    kinds[4].name = "Crate";
    kinds[4].profile = P::Box;
    kinds[4].bodyDiameter = 0.9f;
    kinds[4].bodyHeight = 0.45f;
    kinds[4].neckHeight = 0;
    kinds[4].corkHeight = 0;
    // Scaled by 0.45, the default Bottle is 1.39 * 0.45 = 0.63 tall. Standing on the 0.072 floor
    // it reaches about 0.70, so the necks show above the crate's 0.45 edge.
    kinds[4].holds = {.kind = "Bottle", .rows = 2, .columns = 2, .scale = 0.45f};
    kinds[4].breaks.cut = BottleKind::Cut::Slats;
    kinds[4].breaks.around = {3};
    kinds[4].ownBodyColor = true;
    kinds[4].bodyColor = engine::Color::FromHex(0xB98550);
    return kinds;
}

} // namespace

BottleLook::BottleLook() : _kinds(DefaultKinds()) {
    BottleKind::RegisterEnumNames();
    // The stand-in when the file cannot be used: as many levels as the catalogue may name, in one glass green
    // growing darker, so a stronger bottle still reads as one.
    constexpr int kLevels = 16;
    // The shade falls from 1.0 at level 1 to 0.4 at level 16. It would reach black at i = 25, so
    // many more levels need a smaller step.
    for (int i = 0; i < kLevels; ++i) {
        const float shade = 1.0f - 0.04f * static_cast<float>(i);
        _tints.push_back({0.45f * shade, 0.85f * shade, 0.6f * shade, 1});
    }
}

void BottleLook::Band::Read(engine::AssetReader& r) {
    r.Field("Level", level);
    r.Field("Color", color);
}

// Takes the zero-based index: index 2 looks for the band of level 3. Having no band is an ordinary
// result, and the order of the list does not matter because OnLoaded rejects a second band for a
// level.
std::optional<engine::Color> BottleLook::BandOf(int index) const {
    for (const Band& band : _bands)
        if (band.level == index + 1) return band.color;
    return std::nullopt;
}

// Matches the exact name, case included. The pointer goes into _kinds, so it must not be kept
// across a new Read.
const BottleKind* BottleLook::Find(std::string_view name) const {
    for (const BottleKind& kind : _kinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

void BottleLook::Read(engine::AssetReader& r) {
    r.Field("_tints", _tints);
    r.Field("_bands", _bands);
    r.Field("_specular", _specular);
    r.Field("_shininess", _shininess);
    r.Field("_corkColor", _corkColor);
    r.Field("_flatShading", _flatShading);
    r.Field("_kinds", _kinds);
}

void BottleLook::OnLoaded(engine::AssetReader& r) {
    if (_tints.empty()) r.Fail("_tints", "must list at least one bottle level");
    for (std::size_t i = 0; i < _tints.size(); ++i)
        AssetChecks::Colour(r, "_tints[" + std::to_string(i) + "]", _tints[i]);
    std::set<int> banded;
    for (std::size_t i = 0; i < _bands.size(); ++i) {
        const std::string key = "_bands[" + std::to_string(i) + "]";
        const int level = _bands[i].level;
        // Tied to the number of tints: with 16 of them, levels 1 to 16 are accepted. A band's
        // default level of 0 is outside the range.
        if (level < 1 || level > static_cast<int>(_tints.size()))
            r.Fail(key + ".Level", "must be a bottle level of _tints (1 to " + std::to_string(_tints.size()) +
                                       "), found " + std::to_string(level));
        if (!banded.insert(level).second)
            r.Fail(key + ".Level", "level " + std::to_string(level) + " has a band already");
        AssetChecks::Colour(r, key + ".Color", _bands[i].color);
    }
    if (!(_specular >= 0)) r.Fail("_specular", "must be at least 0");
    if (!(_shininess >= 1)) r.Fail("_shininess", "must be at least 1");
    AssetChecks::Colour(r, "_corkColor", _corkColor);
    if (_kinds.empty()) r.Fail("_kinds", "must list at least one kind of bottle");
    std::set<std::string> names;
    for (std::size_t i = 0; i < _kinds.size(); ++i) {
        const std::string key = "_kinds[" + std::to_string(i) + "]";
        const BottleKind& kind = _kinds[i];
        kind.Check(r, key);
        if (!names.insert(kind.name).second)
            r.Fail(key + ".Name", "kind \"" + kind.name + "\" is listed twice");
        if (kind.holds.kind.empty()) continue;
        // Searches the complete list, so a crate may come before the kind it holds.
        const BottleKind* held = Find(kind.holds.kind);
        if (!held)
            r.Fail(key + ".Holds.Kind",
                   "kind \"" + kind.name + "\": no kind \"" + kind.holds.kind + "\" to hold");
        // Holding stops at one level deep. This also rules out two crates holding each other,
        // which would make BottleModel::Build call itself without end.
        if (!held->holds.kind.empty())
            r.Fail(key + ".Holds.Kind",
                   "kind \"" + kind.name + "\": \"" + held->name + "\" holds bottles itself");
    }
}
