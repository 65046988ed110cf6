/*
 * Loads the look of the floating texts and of the bottle's health bar, and checks it. The text
 * values are read in Read and checked in OnLoaded, while the health bar does both in its own Read.
 */
#include "game/scenes/templates/floatingtext/FloatingTextLook.h"

#include "game/scenes/AssetChecks.h"

// Checks its values right after reading them, because this nested part has no OnLoaded and the one
// of FloatingTextLook does not cover the bar.
void FloatingTextLook::HealthBar::Read(engine::AssetReader& r) {
    r.Field("_size", size);
    r.Field("_backColor", backColor);
    r.Field("_trailColor", trailColor);
    r.Field("_healthColor", healthColor);
    r.Field("_lift", lift);
    r.Field("_bar", bar);
    AssetChecks::Above(r, "_size", size.x, 0.0f);
    AssetChecks::Above(r, "_size", size.y, 0.0f);
    AssetChecks::Colour(r, "_backColor", backColor);
    AssetChecks::Colour(r, "_trailColor", trailColor);
    AssetChecks::Colour(r, "_healthColor", healthColor);
    // The dotted name points the message at the speed inside the nested bar settings, as
    // "_outline.color" does for the outline.
    AssetChecks::Positive(r, "_bar.speed", bar.speed);
}

void FloatingTextLook::Read(engine::AssetReader& r) {
    r.Field("_coinsColor", _coinsColor);
    r.Field("_giftColor", _giftColor);
    r.Field("_fontSize", _fontSize);
    r.Field("_outline", _outline);
    r.Field("_rise", _rise);
    r.Field("_riseSeconds", _riseSeconds);
    r.Field("_lifeSeconds", _lifeSeconds);
    r.Field("_healthBar", _healthBar);
}

void FloatingTextLook::OnLoaded(engine::AssetReader& r) {
    AssetChecks::Colour(r, "_coinsColor", _coinsColor);
    AssetChecks::Colour(r, "_giftColor", _giftColor);
    AssetChecks::Positive(r, "_fontSize", _fontSize);
    AssetChecks::Colour(r, "_outline.color", _outline.color);
    AssetChecks::AtLeast(r, "_outline.width", _outline.width, 0.0f);
    AssetChecks::AtLeast(r, "_rise", _rise, 0.0f);
    AssetChecks::Positive(r, "_riseSeconds", _riseSeconds);
    AssetChecks::Above(r, "_lifeSeconds", _lifeSeconds, 0.0f);
}
