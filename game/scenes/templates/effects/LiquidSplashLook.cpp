/*
 * Loads the measures of the liquid splash from its asset and checks them. Read fills the fields,
 * and OnLoaded reports values that the splash could not be built from, such as a diameter of zero.
 */
#include "game/scenes/templates/effects/LiquidSplashLook.h"

#include "game/scenes/AssetChecks.h"

void LiquidSplashLook::Read(engine::AssetReader& r) {
    r.Field("_puddleDiameter", _puddleDiameter);
    r.Field("_splashDiameter", _splashDiameter);
    r.Field("_height", _height);
    r.Field("_dropletCount", _dropletCount);
    r.Field("_dropletSpeed", _dropletSpeed);
    r.Field("_dropletSize", _dropletSize);
    r.Field("_dropletLifetime", _dropletLifetime);
    r.Field("_lifeTime", _lifeTime);
}

void LiquidSplashLook::OnLoaded(engine::AssetReader& r) {
    AssetChecks::Positive(r, "_puddleDiameter", _puddleDiameter);
    AssetChecks::Positive(r, "_splashDiameter", _splashDiameter);
    AssetChecks::AtLeast(r, "_height", _height, 0.0f);
    AssetChecks::AtLeast(r, "_dropletCount", _dropletCount, 0);
    AssetChecks::AtLeast(r, "_dropletSpeed", _dropletSpeed.x, 0.0f);
    // Only the smallest speed is compared with zero, since the largest may not be below it. Equal
    // speeds pass, and the negated form also fails a value that is not a number.
    if (!(_dropletSpeed.y >= _dropletSpeed.x))
        r.Fail("_dropletSpeed", "the largest speed must be at least the smallest");
    AssetChecks::Positive(r, "_dropletSize", _dropletSize);
    AssetChecks::Positive(r, "_dropletLifetime", _dropletLifetime);
    AssetChecks::Positive(r, "_lifeTime", _lifeTime);
}
