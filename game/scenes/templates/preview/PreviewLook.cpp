/*
 * Holds the default framing of the preview stages, reads it from the asset and rejects values a
 * camera or texture could not work with. Each stage checks its own fields as it is read, while the
 * spacing is checked in OnLoaded, since it depends on both stages at once.
 */
#include "game/scenes/templates/preview/PreviewLook.h"

#include <algorithm>
#include <string>

#include "game/scenes/AssetChecks.h"

// The ball keeps the defaults of Stage; the bottle gets a picture twice as tall as wide and a
// camera higher and farther back. Its field of view, reach and background stay at the defaults.
PreviewLook::PreviewLook() {
    _bottle.width = 256;
    _bottle.height = 512;
    _bottle.cameraOffset = {0, 1.4f, -4.4f};
    _bottle.lookAt = {0, 0.95f, 0};
}

void PreviewLook::Stage::Read(engine::AssetReader& r) {
    r.Field("_width", width);
    r.Field("_height", height);
    r.Field("_cameraOffset", cameraOffset);
    r.Field("_lookAt", lookAt);
    r.Field("_fieldOfView", fieldOfView);
    r.Field("_farClip", farClip);
    r.Field("_background", background);
    AssetChecks::AtLeast(r, "_width", width, 1);
    AssetChecks::AtLeast(r, "_height", height, 1);
    // Past 4096 a texture is refused by many phones' drivers.
    if (width > 4096) r.Fail("_width", "must be at most 4096");
    if (height > 4096) r.Fail("_height", "must be at most 4096");
    // BuildStage turns the difference of the two points into the camera's rotation, and a zero
    // vector has no direction.
    if (cameraOffset == lookAt)
        r.Fail("_lookAt", "must differ from _cameraOffset (the camera needs a direction)");
    AssetChecks::AtLeast(r, "_fieldOfView", fieldOfView, 1.0f);
    // At 180 degrees the tangent of the half angle is infinite and no projection exists.
    if (fieldOfView > 179.0f) r.Fail("_fieldOfView", "must be at most 179 degrees");
    // The near plane is a tenth of a unit.
    AssetChecks::Above(r, "_farClip", farClip, 0.1f);
    AssetChecks::Colour(r, "_background", background);
}

// Stages stand in a row along x: with the default origin and spacing, slot 2 is at (50, -500, 0).
engine::Vec3 PreviewLook::StagePosition(int slot) const {
    return _stageOrigin + engine::Vec3(_stageSpacing * static_cast<float>(slot), 0, 0);
}

void PreviewLook::Read(engine::AssetReader& r) {
    r.Field("_ball", _ball);
    r.Field("_bottle", _bottle);
    r.Field("_stageOrigin", _stageOrigin);
    r.Field("_stageSpacing", _stageSpacing);
}

void PreviewLook::OnLoaded(engine::AssetReader& r) {
    // A stage nearer than a camera's reach could show in the neighbouring picture.
    const float reach = std::max(_ball.farClip, _bottle.farClip);
    // The default reach of 8 asks for more than 16, so a spacing of 25 passes and exactly 16
    // fails. The negated form also catches a NaN, for which every comparison is false.
    if (!(_stageSpacing > 2 * reach))
        r.Fail("_stageSpacing", "must be above twice the cameras' _farClip (" + AssetChecks::Text(2 * reach) +
                                    "), or a camera could see the next stage");
}
