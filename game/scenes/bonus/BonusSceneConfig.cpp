/*
 * Loads the bonus scene's settings, checks them, and works out which bottles a given bonus level
 * gets. Each nested block reads and checks its own fields, while OnLoaded makes the checks that
 * compare blocks, such as rows against the ground, once everything is read. At play time FieldFor
 * picks a layout and swaps bottle families, and RaisedTemplate turns a row's template name into a
 * higher level using the amount from BottleRaise. Template names must have the form family,
 * underscore, level for either change to apply.
 */
#include "game/scenes/bonus/BonusSceneConfig.h"

#include <algorithm>
#include <cctype>

#include "Gearbox/Formula/FormulaField.h"
#include "Gearbox/Formula/FormulaValidator.h"
#include "engine/assets/AssetDatabase.h"
#include "game/catalogues/CatalogueFormula.h"
#include "game/scenes/AssetChecks.h"
#include "game/scenes/templates/breakable/ShatterConfig.h"

using AssetChecks::Above;
using AssetChecks::AtLeast;
using AssetChecks::Text;

void BonusSceneConfig::Camera::Read(engine::AssetReader& r) {
    r.Field("_pose", pose);
    r.Field("_fieldOfView", fieldOfView);
    r.Field("_nearClip", nearClip);
    r.Field("_farClip", farClip);
    AtLeast(r, "_fieldOfView", fieldOfView, 1.0f);
    if (fieldOfView > 179.0f) r.Fail("_fieldOfView", "must be at most 179 degrees");
    Above(r, "_nearClip", nearClip, 0.0f);
    // Compared with the near plane read just above, so the two can never meet or swap.
    Above(r, "_farClip", farClip, nearClip);
}

void BonusSceneConfig::Ground::Read(engine::AssetReader& r) {
    r.Field("_center", center);
    r.Field("_size", size);
    r.Field("_thickness", thickness);
    r.Field("_color", color);
    r.Field("_edgeColor", edgeColor);
    r.Field("_edgeWidth", edgeWidth);
    r.Field("_startLineColor", startLineColor);
    r.Field("_startLineWidth", startLineWidth);
    Above(r, "_size", size.x, 0.0f);
    Above(r, "_size", size.y, 0.0f);
    Above(r, "_thickness", thickness, 0.0f);
    AtLeast(r, "_edgeWidth", edgeWidth, 0.0f);
    // Both rims are taken off the width: on a ground 10 wide an edge of 5 leaves nothing and is
    // refused.
    if (2 * edgeWidth >= size.x) r.Fail("_edgeWidth", "leaves no playing surface between the rims");
    AtLeast(r, "_startLineWidth", startLineWidth, 0.0f);
}

// Sets one bit per named layer, so layers 3 and 5 add 8 and 32. An unknown name has a negative
// index and is skipped, because shifting by a negative amount is undefined.
engine::LayerMask BonusSceneConfig::Launch::MaskOf(const std::vector<std::string>& layers) {
    engine::LayerMask mask;
    for (const std::string& name : layers)
        if (const int layer = engine::LayerMask::NameToLayer(name); layer >= 0) mask.value |= 1u << layer;
    return mask;
}

namespace {
// Reports every unknown name, since MaskOf drops them silently and the rays would just miss that
// layer.
void CheckLayers(engine::AssetReader& r, const std::string& key, const std::vector<std::string>& layers) {
    if (layers.empty()) r.Fail(key, "names no layer, so the rays would meet nothing");
    for (const std::string& name : layers)
        if (engine::LayerMask::NameToLayer(name) < 0)
            r.Fail(key, "\"" + name + "\" is no layer of PhysicsSettings");
}
} // namespace

void BonusSceneConfig::Launch::Read(engine::AssetReader& r) {
    r.Field("_spawnPoint", spawnPoint);
    r.Field("_minMaxX", minMaxX);
    r.Field("_attemptsCount", attemptsCount);
    r.Field("_dragSurfaceCenter", dragSurfaceCenter);
    r.Field("_dragSurfaceSize", dragSurfaceSize);
    r.Field("_dragLayers", dragLayers);
    r.Field("_groundLayers", groundLayers);
    // Equal limits are accepted; they pin the launch to a single X.
    if (minMaxX.x > minMaxX.y) r.Fail("_minMaxX", "the minimum " + Text(minMaxX.x) + " is above the maximum");
    AtLeast(r, "_attemptsCount", attemptsCount, 1);
    Above(r, "_dragSurfaceSize", dragSurfaceSize.x, 0.0f);
    Above(r, "_dragSurfaceSize", dragSurfaceSize.y, 0.0f);
    CheckLayers(r, "_dragLayers", dragLayers);
    CheckLayers(r, "_groundLayers", groundLayers);
}

void BonusSceneConfig::AimLine::Read(engine::AssetReader& r) {
    r.Field("_pointsCount", pointsCount);
    r.Field("_endLineOffset", endLineOffset);
    r.Field("_launcherZ", launcherZ);
    r.Field("_yOffset", yOffset);
    r.Field("_width", width);
    r.Field("_startColor", startColor);
    r.Field("_endColor", endColor);
    // One vertex is a dot, not a line.
    AtLeast(r, "_pointsCount", pointsCount, 2);
    Above(r, "_width", width, 0.0f);
}

void BonusSceneConfig::Row::Read(engine::AssetReader& r) {
    r.Field("_z", z);
    r.Field("_count", count);
    r.Field("_spacing", spacing);
    r.Field("_offsetX", offsetX);
    r.Field("_template", objectTemplate);
    AtLeast(r, "_count", count, 1);
    Above(r, "_spacing", spacing, 0.0f);
    if (objectTemplate.name.empty()) r.Fail("_template", "names no template");
}

void BonusSceneConfig::Layout::Read(engine::AssetReader& r) {
    r.Field("_name", name);
    r.Field("_rows", rows);
    if (name.empty()) r.Fail("_name", "names no layout, and the player is shown its name");
    if (rows.empty()) r.Fail("_rows", "holds no row of bottles, so the level would end at once");
}

void BonusSceneConfig::Counter::Read(engine::AssetReader& r) {
    r.Field("_text", text);
    r.Field("_fontSize", fontSize);
    r.Field("_top", top);
    r.Field("_iconSize", iconSize);
    r.Field("_color", color);
    Above(r, "_fontSize", fontSize, 0.0f);
    Above(r, "_iconSize", iconSize, 0.0f);
    if (text.find("{0}") == std::string::npos) r.Fail("_text", "must show the launches left as {0}");
}

void BonusSceneConfig::Title::Read(engine::AssetReader& r) {
    r.Field("_text", text);
    r.Field("_fontSize", fontSize);
    r.Field("_top", top);
    r.Field("_color", color);
    Above(r, "_fontSize", fontSize, 0.0f);
}

void BonusSceneConfig::AimHint::Read(engine::AssetReader& r) {
    r.Field("_text", text);
    r.Field("_fontSize", fontSize);
    r.Field("_bottom", bottom);
    r.Field("_color", color);
    r.Field("_outline", outline);
    Above(r, "_fontSize", fontSize, 0.0f);
}

void BonusSceneConfig::End::Read(engine::AssetReader& r) {
    r.Field("_delay", delay);
    AtLeast(r, "_delay", delay, 0.0f);
}

std::vector<BonusSceneConfig::Row> BonusSceneConfig::DefaultRows() {
    // Bottles and flasks of levels 2 to 4 in turn, five and four to a row: a player reaches the first bonus
    // level with a ball of level 4 or 5, which breaks all of them in one hit, so the level pays out freely.
    std::vector<Row> rows;
    // Each pair of rows shares a level, as i / 2 + 2 gives 2, 2, 3, 3, 4, 4. For i = 3 the row is
    // four of Flask_3 at Z 2 + 3.5 * 3 = 12.5.
    for (int i = 0; i < 6; ++i) {
        const std::string level = std::to_string(i / 2 + 2);
        rows.push_back({.z = 2.0f + 3.5f * static_cast<float>(i),
                        .count = 5 - i % 2,
                        .spacing = 2.0f,
                        .objectTemplate = {(i % 2 ? "Flask_" : "Bottle_") + level}});
    }
    return rows;
}

void BonusSceneConfig::Read(engine::AssetReader& r) {
    r.Field("_sky", _sky);
    r.Field("_sun", _sun);
    r.Field("_camera", _camera);
    r.Field("_ground", _ground);
    r.Field("_field", _field);
    r.Field("_launch", _launch);
    r.Field("_aimLine", _aimLine);
    r.Field("_rows", _rows);
    r.Field("_rowsName", _rowsName);
    r.Field("_layouts", _layouts);
    r.Field("_families", _families);
    Gearbox::Formula::FormulaField::Read(r, "_bottleRaise", _bottleRaise);
    // The formula is checked at load over 0 to 1000 finished levels, so a bad one is reported
    // before any bonus level uses it.
    Gearbox::Formula::FormulaValidator validator(r.File());
    validator.Check("_bottleRaise", _bottleRaise, 0, 1000, "normal levels finished");
    validator.Report();
    r.Field("_hud", _hud);
    r.Field("_counter", _counter);
    r.Field("_title", _title);
    r.Field("_aimHint", _aimHint);
    r.Field("_end", _end);
}

void BonusSceneConfig::OnLoaded(engine::AssetReader& r) {
    if (_rows.empty()) r.Fail("_rows", "holds no row of bottles, so the level would end at once");
    // The ground's centre is its middle along Z: centre 10 and length 40 give a ground from -10 to
    // 30.
    const float groundStart = _ground.center.z - _ground.size.y * 0.5f;
    const float groundEnd = _ground.center.z + _ground.size.y * 0.5f;
    // Launched off the ground, a ball would fall away at once.
    if (_launch.spawnPoint.z < groundStart || _launch.spawnPoint.z > groundEnd)
        r.Fail("_launch._spawnPoint",
               "must stand over the ground, from Z " + Text(groundStart) + " to " + Text(groundEnd));
    CheckRows(r, "_rows", _rows);
    for (std::size_t i = 0; i < _layouts.size(); ++i)
        CheckRows(r, "_layouts[" + std::to_string(i) + "]._rows", _layouts[i].rows);
    // The line ends at the launcher's Z plus the offset. An end exactly on the start line is
    // refused too, as it would show no direction ahead.
    if (_aimLine.launcherZ + _aimLine.endLineOffset <= _launch.spawnPoint.z)
        r.Fail("_aimLine._endLineOffset", "puts the line's end behind the start line");
    if (_field.size < _ground.size.y) r.Fail("_field._size", "must be at least the ground's length");
    // The height passed on is the underside of the ground slab, which is where the scene lays the
    // surrounding meadow.
    const auto& shatter = engine::AssetDatabase::Get<ShatterConfig>(ShatterConfig::kAssetName);
    if (!shatter.LostUnder(_ground.center.y - _ground.thickness))
        r.Fail("_ground._center", "puts the field below ShatterConfig's _lostBelow: shards falling off the "
                                  "ground would vanish in sight");
}

// Shared by the main rows and every extra layout; the key tells the designer which list is wrong.
// It compares with the launch point and the ground, so it may run only after the whole asset is
// read.
void BonusSceneConfig::CheckRows(engine::AssetReader& r, const std::string& key,
                                 const std::vector<Row>& rows) const {
    const float groundEnd = _ground.center.z + _ground.size.y * 0.5f;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].z < _launch.spawnPoint.z || rows[i].z > groundEnd)
            r.Fail(key + "[" + std::to_string(i) + "]._z",
                   "must lie on the ground ahead of the start line, from " + Text(_launch.spawnPoint.z) +
                       " to " + Text(groundEnd));
}

// Cycles through the main rows and the extra layouts, and after each full cycle moves every known
// family one step on. With two layouts and three families, 7 played gives slot 7 % 3 = 1 and round
// 7 / 3 = 2: the first extra layout, families moved by two, its name ending in " 3". The whole
// sequence repeats after 9.
BonusSceneConfig::Field BonusSceneConfig::FieldFor(int bonusLevelsPlayed) const {
    const int fields = 1 + static_cast<int>(_layouts.size());
    const int played = std::max(bonusLevelsPlayed, 0);
    const int slot = played % fields;
    // At least 1, so that an empty family list does not divide by zero; the round is then always 0
    // and no family is swapped.
    const int families = std::max(static_cast<int>(_families.size()), 1);
    const int round = (played / fields) % families;
    // Name and rows are copied out of the asset, so the swaps below leave the loaded layouts
    // untouched.
    Field field{slot == 0 ? _rowsName : _layouts[static_cast<std::size_t>(slot - 1)].name,
                slot == 0 ? _rows : _layouts[static_cast<std::size_t>(slot - 1)].rows};
    if (round == 0) return field;
    field.name += " " + std::to_string(round + 1);
    for (Row& row : field.rows) {
        // Refers into the row's own template, which is overwritten at the end of the loop body;
        // the new name is fully built before that, and nothing may read this one afterwards.
        const std::string& name = row.objectTemplate.name;
        const std::size_t cut = name.rfind('_');
        const auto family = std::find(_families.begin(), _families.end(), name.substr(0, cut));
        if (cut == std::string::npos || family == _families.end()) continue;
        // Wraps past the last family. In round 1 of three families, the third becomes the first,
        // and the suffix from the underscore on is kept, so the bottle's level does not change.
        const auto moved = (family - _families.begin() + round) % families;
        row.objectTemplate = {_families[static_cast<std::size_t>(moved)] + name.substr(cut)};
    }
    return field;
}

// Starts from 0 and never returns less, so a formula that gives a negative number leaves the
// bottles at their own level instead of lowering them.
int BonusSceneConfig::BottleRaise(int normalLevelsFinished) const {
    int raise = 0;
    CatalogueFormula::TryCalculate(_bottleRaise, raise, std::max(normalLevelsFinished, 0));
    return std::max(raise, 0);
}

// With a last level of 10, "Bottle_3" raised by 2 becomes "Bottle_5" and raised by 20 stops at
// "Bottle_10", while "Bottle_12" stays as it is. A name without a numeric ending is returned
// unchanged.
std::string BonusSceneConfig::RaisedTemplate(const std::string& rowTemplate, int raise, int lastLevel) {
    const std::size_t cut = rowTemplate.rfind('_');
    if (cut == std::string::npos || cut + 1 >= rowTemplate.size() || raise <= 0) return rowTemplate;
    const std::string digits = rowTemplate.substr(cut + 1);
    // At most three digits and nothing else, so std::stoi below can neither throw nor overflow.
    // The lambda takes unsigned char because std::isdigit is undefined for negative values.
    if (digits.size() > 3 ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char ch) { return std::isdigit(ch); }))
        return rowTemplate;
    const int level = std::stoi(digits);
    // A row already past the last level is the designer's choice; raising never lowers it.
    const int raised = std::max(level, std::min(level + raise, lastLevel));
    return rowTemplate.substr(0, cut + 1) + std::to_string(raised);
}
