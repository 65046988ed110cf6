/*
 * Fills the game scene's tuning values from its asset and reports the ones the scene could not be
 * built with. Each nested block reads its own keys first and range-checks them afterwards, because
 * some limits are values read a moment earlier. The top-level Read only hands the reader from
 * block to block. Whatever spans blocks or needs another asset is left to OnLoaded and CheckLines,
 * which therefore rely on Read having filled the blocks. Failures go to the reader under the
 * offending key.
 */
#include "game/scenes/game/GameSceneConfig.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReader.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/run/LinePlanner.h"
#include "game/scenes/AssetChecks.h"
#include "game/scenes/templates/breakable/ShatterConfig.h"

using AssetChecks::Above;
using AssetChecks::AtLeast;
using AssetChecks::Text;

void GameSceneConfig::Pose::Read(engine::AssetReader& r) {
    r.Field("_position", position);
    r.Field("_eulerAngles", eulerAngles);
}

void GameSceneConfig::Sky::Read(engine::AssetReader& r) {
    r.Field("_color", color);
    r.Field("_ambientLight", ambientLight);
    r.Field("_fogStart", fogStart);
    r.Field("_fogEnd", fogEnd);
    AtLeast(r, "_fogStart", fogStart, 0.0f);
    // The limit is the start distance read above, not a constant: with the fog starting at 22, an
    // end of 85 passes and an end of 10 is refused.
    Above(r, "_fogEnd", fogEnd, fogStart);
}

void GameSceneConfig::Sun::Read(engine::AssetReader& r) {
    r.Field("_eulerAngles", eulerAngles);
    r.Field("_color", color);
    r.Field("_intensity", intensity);
    AtLeast(r, "_intensity", intensity, 0.0f);
}

void GameSceneConfig::MainCamera::Read(engine::AssetReader& r) {
    r.Field("_nearClip", nearClip);
    r.Field("_farClip", farClip);
    r.Field("_blendTime", blendTime);
    Above(r, "_nearClip", nearClip, 0.0f);
    // A perspective projection divides by the distance between the clip planes, so the far one has
    // to lie beyond the near one.
    Above(r, "_farClip", farClip, nearClip);
    AtLeast(r, "_blendTime", blendTime, 0.0f);
}

void GameSceneConfig::MergeCamera::Read(engine::AssetReader& r) {
    r.Field("_pose", pose);
    r.Field("_pullBackPerRow", pullBackPerRow);
    r.Field("_fieldOfView", fieldOfView);
    r.Field("_priority", priority);
    AtLeast(r, "_pullBackPerRow", pullBackPerRow, 0.0f);
    AtLeast(r, "_fieldOfView", fieldOfView, 1.0f);
    // A perspective view scales with the tangent of half this angle, which grows without bound as
    // the angle nears 180 degrees.
    if (fieldOfView > 179.0f) r.Fail("_fieldOfView", "must be at most 179 degrees");
}

void GameSceneConfig::Board::Read(engine::AssetReader& r) {
    r.Field("_pose", pose);
    r.Field("_centredRows", centredRows);
    r.Field("_sellAreaYOffset", sellAreaYOffset);
    r.Field("_sellAreaX", sellAreaX);
    r.Field("_cellColor", cellColor);
    r.Field("_cellSize", cellSize);
    r.Field("_backgroundColor", backgroundColor);
    r.Field("_backgroundMargin", backgroundMargin);
    r.Field("_itemSize", itemSize);
    r.Field("_dragSurfaceSize", dragSurfaceSize);
    r.Field("_clickDuration", clickDuration);
    r.Field("_dragLift", dragLift);
    AtLeast(r, "_centredRows", centredRows, 1);
    Above(r, "_cellSize", cellSize, 0.0f);
    if (cellSize > 1.0f) r.Fail("_cellSize", "must be at most 1 (a plate as wide as the cell step)");
    AtLeast(r, "_backgroundMargin", backgroundMargin, 0.0f);
    // Wider than the step, neighbouring items' press targets would overlap and a press could pick either.
    Above(r, "_itemSize", itemSize, 0.0f);
    if (itemSize > 1.0f) r.Fail("_itemSize", "must be at most 1 (as wide as the cell step)");
    // Width and height are checked separately but share one key, since the asset stores them as a
    // single vector.
    Above(r, "_dragSurfaceSize", dragSurfaceSize.x, 0.0f);
    Above(r, "_dragSurfaceSize", dragSurfaceSize.y, 0.0f);
    // At zero every press would drag at once and a tap could never click a gift open.
    Above(r, "_clickDuration", clickDuration, 0.0f);
    // The lift is measured towards the camera, so a negative one would push the dragged item back
    // into the board.
    AtLeast(r, "_dragLift", dragLift, 0.0f);
}

void GameSceneConfig::Track::Read(engine::AssetReader& r) {
    r.Field("_startZ", startZ);
    r.Field("_length", length);
    r.Field("_laneWidth", laneWidth);
    r.Field("_stripeWidth", stripeWidth);
    r.Field("_borderWidth", borderWidth);
    r.Field("_thickness", thickness);
    r.Field("_inlayDepth", inlayDepth);
    r.Field("_laneColor", laneColor);
    r.Field("_stripeColor", stripeColor);
    Above(r, "_length", length, 0.0f);
    Above(r, "_laneWidth", laneWidth, 0.0f);
    AtLeast(r, "_stripeWidth", stripeWidth, 0.0f);
    // A stripe as wide as the lane leaves no lane to see.
    if (stripeWidth >= laneWidth) r.Fail("_stripeWidth", "must be narrower than the lane (_laneWidth)");
    AtLeast(r, "_borderWidth", borderWidth, 0.0f);
    Above(r, "_thickness", thickness, 0.0f);
    // The lanes are sunk into the strip: at 0 they would be level with its top, and at the full
    // thickness or more they would reach its underside. The defaults sink them 0.02 into a strip
    // 0.3 thick.
    Above(r, "_inlayDepth", inlayDepth, 0.0f);
    if (inlayDepth >= thickness) r.Fail("_inlayDepth", "must be less than the strip's _thickness");
}

// The finish's Z gets its range check in OnLoaded, because the allowed range comes from the track
// block.
void GameSceneConfig::Finish::Read(engine::AssetReader& r) {
    r.Field("_z", z);
    r.Field("_rows", rows);
    r.Field("_tileSize", tileSize);
    r.Field("_lift", lift);
    r.Field("_colorA", colorA);
    r.Field("_colorB", colorB);
    AtLeast(r, "_rows", rows, 1);
    Above(r, "_tileSize", tileSize, 0.0f);
    // Squares at exactly the lanes' height would share a plane with them and flicker, so they need
    // some lift.
    Above(r, "_lift", lift, 0.0f);
}

void GameSceneConfig::Field::Read(engine::AssetReader& r) {
    r.Field("_color", color);
    r.Field("_size", size);
    Above(r, "_size", size, 0.0f);
}

void GameSceneConfig::LevelLabel::Read(engine::AssetReader& r) {
    r.Field("_text", text);
    r.Field("_fontSize", fontSize);
    r.Field("_top", top);
    r.Field("_color", color);
    Above(r, "_fontSize", fontSize, 0.0f);
}

void GameSceneConfig::Read(engine::AssetReader& r) {
    r.Field("_sky", _sky);
    r.Field("_sun", _sun);
    r.Field("_mainCamera", _mainCamera);
    r.Field("_mergeCamera", _mergeCamera);
    r.Field("_board", _board);
    r.Field("_track", _track);
    r.Field("_finish", _finish);
    r.Field("_field", _field);
    r.Field("_levelLabel", _levelLabel);
    r.Field("_hud", _hud);
    r.Field("_lines", _lines);
    r.Field("_shop", _shop);
    r.Field("_run", _run);
    r.Field("_tutorial", _tutorial);
}

// Compares blocks with each other once they hold their values. With the defaults the strip runs
// from -14 to -14 + 62 = 48, so a finish at 25 lies on it; both ends of the strip are allowed.
void GameSceneConfig::OnLoaded(engine::AssetReader& r) {
    // The finish squares must lie on the strip, or the balls would never reach them.
    const float end = _track.startZ + _track.length;
    if (_finish.z < _track.startZ || _finish.z > end)
        r.Fail("_finish._z", "must lie on the track, from " + Text(_track.startZ) + " to " + Text(end));
    if (_field.size < _track.length)
        r.Fail("_field._size", "must be at least the track's _length, so the track lies on the field");
    CheckLines(r, end);
}

// Checks the level lines against the strip and the shards against its thickness. The lines' start
// is held only to the strip's near end here; the far end is guarded through the chests, which
// stand beyond the last objects.
void GameSceneConfig::CheckLines(engine::AssetReader& r, float trackEnd) const {
    if (_lines.startZ < _track.startZ)
        r.Fail("_lines._startZ", "must lie on the track, from " + Text(_track.startZ));
    // The longest level's chests must still stand on the strip.
    const auto& levels = engine::AssetDatabase::Get<LevelsContainer>("LevelsContainer");
    // Levels are tested one by one rather than by the longest alone, so that the error can name
    // the level that does not fit.
    for (int i = 0; i < levels.LevelsConfigsCount(); ++i) {
        const LevelData& level = levels.LevelConfigAt(i);
        // This is the chest's far face: the level's finish, plus the offset to the chest's centre,
        // plus half its depth. For a finish at 40, an offset of 3 and a depth of 2 it is 40 + 3 +
        // 1 = 44, which fits a strip ending at 48. A chest ending exactly at the strip's end
        // passes.
        const float chestBack = LinePlanner::FinishZ(_lines.startZ, _lines.step, level.ObjectsCountAtLine(),
                                                     _lines.finishOffset) +
                                _lines.chestOffsetZ + _lines.chestDepth * 0.5f;
        if (chestBack > trackEnd)
            r.Fail("_track._length", "leaves the chests of " + level.AssetName() + " (" +
                                         Text(level.ObjectsCountAtLine()) +
                                         " objects a line) off the track: "
                                         "it must reach Z " +
                                         Text(chestBack));
    }
    const auto& shatter = engine::AssetDatabase::Get<ShatterConfig>(ShatterConfig::kAssetName);
    if (!shatter.StaysOnGround(_track.thickness))
        r.Fail("_track._thickness", "is too thin for the shards of ShatterConfig: at their _maxPartSpeed one "
                                    "physics step would carry them through it");
    // The strip's top is at height 0, so the field around it lies at minus the thickness, -0.3 by
    // default. Shards must still count as present at that height.
    if (!shatter.LostUnder(-_track.thickness))
        r.Fail("_track._thickness", "puts the field below ShatterConfig's _lostBelow: shards falling off the "
                                    "track would vanish in sight");
}
