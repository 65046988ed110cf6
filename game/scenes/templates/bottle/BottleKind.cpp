/*
 * Reads one kind of bottle from the config, rejects sizes no shape can be built from, and answers
 * the two questions about the shape that need more than a one-line getter. The enum names have to
 * be registered before a kind is read, because Profile and Cut are written as words in the file.
 * Read only fills the fields; Check then looks at them together, since many limits depend on
 * another field. HeldAt divides by the grid's rows and columns, so it relies on Check having
 * passed for a kind that holds others.
 */
#include "game/scenes/templates/bottle/BottleKind.h"

#include <algorithm>

#include "game/scenes/AssetChecks.h"

void BottleKind::RegisterEnumNames() {
    engine::AssetReader::SetEnumNames<Profile>({{"Cylinder", static_cast<int>(Profile::Cylinder)},
                                                {"Round", static_cast<int>(Profile::Round)},
                                                {"Box", static_cast<int>(Profile::Box)}});
    engine::AssetReader::SetEnumNames<Cut>(
        {{"Panes", static_cast<int>(Cut::Panes)}, {"Slats", static_cast<int>(Cut::Slats)}});
}

void BottleKind::Holds::Read(engine::AssetReader& r) {
    r.Field("Kind", kind);
    r.Field("Rows", rows);
    r.Field("Columns", columns);
    r.Field("Scale", scale);
}

void BottleKind::Break::Read(engine::AssetReader& r) {
    r.Field("Cut", cut);
    r.Field("Around", around);
    r.Field("Rows", rows);
    r.Field("Thickness", thickness);
    r.Field("Force", force);
    r.Field("Lift", lift);
    r.Field("Splash", splash);
}

void BottleKind::Read(engine::AssetReader& r) {
    r.Field("Name", name);
    r.Field("Profile", profile);
    r.Field("BodyDiameter", bodyDiameter);
    r.Field("BodyDepth", bodyDepth);
    r.Field("BodyHeight", bodyHeight);
    r.Field("ShoulderHeight", shoulderHeight);
    r.Field("FootDiameter", footDiameter);
    r.Field("FootHeight", footHeight);
    r.Field("NeckDiameter", neckDiameter);
    r.Field("NeckHeight", neckHeight);
    r.Field("LipDiameter", lipDiameter);
    r.Field("CorkDiameter", corkDiameter);
    r.Field("CorkHeight", corkHeight);
    r.Field("Handle", handle);
    // Set from whether the key is there, not from its value: a body given plain white still counts
    // as having its own colour. Check and the model builders go by this flag.
    ownBodyColor = r.Has("BodyColor");
    r.Field("BodyColor", bodyColor);
    r.Field("Holds", holds);
    r.Field("Break", breaks);
}

float BottleKind::Width() const {
    // The cork counts only when it has a height, because corkDiameter keeps its default of 0.26 on
    // kinds without one. The neck is left out since Check keeps it no wider than the body.
    return std::max({bodyDiameter, footDiameter, lipDiameter, corkHeight > 0 ? corkDiameter : 0.0f});
}

engine::Vec3 BottleKind::HeldAt(int row, int column) const {
    // The space between the walls is split into equal cells and each bottle stands in the middle
    // of its cell, on top of the floor board. With a width of 0.9 the walls are 0.072 and the
    // inside 0.756, so two columns stand at x = -0.189 and 0.189. The casts keep the division from
    // being done in whole numbers.
    const float inner = bodyDiameter - 2 * Wall();
    const float innerDepth = Depth() - 2 * Wall();
    return {inner * ((static_cast<float>(column) + 0.5f) / static_cast<float>(holds.columns) - 0.5f),
            BodyBottom() + Wall(),
            innerDepth * ((static_cast<float>(row) + 0.5f) / static_cast<float>(holds.rows) - 0.5f)};
}

void BottleKind::Check(engine::AssetReader& r, const std::string& key) const {
    // Every message names the kind as well as its place in the list, which a designer reads more easily.
    const std::string k = key + ".";
    const std::string who = "kind \"" + name + "\": ";
    auto fail = [&](const std::string& field, const std::string& problem) {
        r.Fail(k + field, who + problem);
    };
    // Written as a negated comparison so that NaN, for which every comparison is false, is
    // reported too.
    auto positive = [&](const std::string& field, float v) {
        if (!(v > 0)) fail(field, "must be above 0, found " + AssetChecks::Text(v));
    };
    auto notNegative = [&](const std::string& field, float v) {
        if (!(v >= 0)) fail(field, "must be at least 0, found " + AssetChecks::Text(v));
    };
    // The empty test is needed because all_of is true for an empty range. An underscore is
    // refused, as it separates the name from the level: "Vase2" passes, "Tall_Vase" does not.
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        }))
        r.Fail(k + "Name",
               "must be a name of letters and digits (the templates are <Name>_<level>), found \"" + name +
                   "\"");
    positive("BodyDiameter", bodyDiameter);
    // Zero is allowed here and means "as deep as wide"; see Depth().
    notNegative("BodyDepth", bodyDepth);
    positive("BodyHeight", bodyHeight);
    notNegative("ShoulderHeight", shoulderHeight);
    notNegative("FootDiameter", footDiameter);
    notNegative("FootHeight", footHeight);
    if (footHeight > 0 && !(footDiameter > 0)) fail("FootDiameter", "a foot needs a width");
    notNegative("NeckHeight", neckHeight);
    notNegative("LipDiameter", lipDiameter);
    notNegative("CorkHeight", corkHeight);
    // The neck's and lip's widths matter only when there is a neck. A neckless kind must also have
    // its cork height at 0, which is not the member's default.
    if (neckHeight > 0) {
        positive("NeckDiameter", neckDiameter);
        if (neckDiameter > bodyDiameter) fail("NeckDiameter", "must not be wider than the body");
        if (lipDiameter > 0 && lipDiameter < neckDiameter) fail("LipDiameter", "must be wider than the neck");
    } else if (corkHeight > 0) {
        fail("CorkHeight", "a cork needs a neck to sit in");
    }
    if (corkHeight > 0) positive("CorkDiameter", corkDiameter);
    // An empty kind name means the body holds nothing; rows and columns may then stay at 0.
    if (!holds.kind.empty()) {
        if (profile != Profile::Box) fail("Holds", "only a box body holds small bottles");
        if (holds.kind == name) fail("Holds.Kind", "cannot hold itself");
        if (holds.rows < 1 || holds.columns < 1) fail("Holds", "needs at least one row and one column");
        positive("Holds.Scale", holds.scale);
    }
    if (breaks.around.empty()) fail("Break.Around", "must list at least one variant");
    // Fewer than three panes cannot close round a body; a crate's side may come apart in as few as one slat.
    const int fewest = breaks.cut == Cut::Panes ? 3 : 1;
    // Goes by index so that the message can point at the exact entry of the list.
    for (std::size_t i = 0; i < breaks.around.size(); ++i)
        if (breaks.around[i] < fewest)
            fail("Break.Around[" + std::to_string(i) + "]", "must cut at least " + std::to_string(fewest) +
                                                                " pieces, found " +
                                                                std::to_string(breaks.around[i]));
    if (breaks.rows < 1) fail("Break.Rows", "must be at least 1, found " + std::to_string(breaks.rows));
    if (breaks.cut == Cut::Slats && profile != Profile::Box)
        fail("Break.Cut", "only a box comes apart in slats");
    positive("Break.Thickness", breaks.thickness);
    notNegative("Break.Force", breaks.force);
    notNegative("Break.Lift", breaks.lift);
    // The default colour is not checked, only one the file supplied.
    if (ownBodyColor) AssetChecks::Colour(r, k + "BodyColor", bodyColor);
}
