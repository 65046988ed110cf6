/*
 * Reads each setting by its key, then hands the loaded value to a range check that uses the same
 * key.
 */
#include "game/scenes/FloatingTextLook.h"

#include "game/scenes/AssetChecks.h"

void FloatingTextLook::Read(engine::AssetReader& r) {
    r.Field("_coinsColor", _coinsColor);
    r.Field("_giftColor", _giftColor);
    r.Field("_fontSize", _fontSize);
    r.Field("_rise", _rise);
    r.Field("_riseSeconds", _riseSeconds);
    r.Field("_lifeSeconds", _lifeSeconds);
}

void FloatingTextLook::OnLoaded(engine::AssetReader& r) {
    AssetChecks::Colour(r, "_coinsColor", _coinsColor);
    AssetChecks::Colour(r, "_giftColor", _giftColor);
    AssetChecks::Positive(r, "_fontSize", _fontSize);
    // Zero passes here and gives a text that stays in place; the times and the font size must be
    // above zero.
    AssetChecks::AtLeast(r, "_rise", _rise, 0.0f);
    AssetChecks::Positive(r, "_riseSeconds", _riseSeconds);
    AssetChecks::Above(r, "_lifeSeconds", _lifeSeconds, 0.0f);
}
