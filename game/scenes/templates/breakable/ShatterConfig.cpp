/*
 * Loads the shatter values and checks them. Read copies the fields by key over the defaults from
 * the header, and OnLoaded then judges the result, reporting a bad value under its key so that the
 * message points to the entry to mend.
 */
#include "game/scenes/templates/breakable/ShatterConfig.h"

#include <string>

#include "game/scenes/AssetChecks.h"

void ShatterConfig::Read(engine::AssetReader& r) {
    r.Field("_panesAround", _panesAround);
    r.Field("_thickness", _thickness);
    r.Field("_partWeight", _partWeight);
    r.Field("_extraWeight", _extraWeight);
    r.Field("_sideForce", _sideForce);
    r.Field("_upwardsModifier", _upwardsModifier);
    r.Field("_maxPartSpeed", _maxPartSpeed);
    r.Field("_friction", _friction);
    r.Field("_removeDelay", _removeDelay);
    r.Field("_lostBelow", _lostBelow);
    r.Field("_punch", _punch);
    r.Field("_punchDuration", _punchDuration);
    r.Field("_punchVibrato", _punchVibrato);
    r.Field("_balls", _balls);
    r.Field("_ballSize", _ballSize);
    r.Field("_ballLifetime", _ballLifetime);
    r.Field("_ballsHitSpeeds", _ballsHitSpeeds);
    r.Field("_ballsSpeedSlow", _ballsSpeedSlow);
    r.Field("_ballsSpeedFast", _ballsSpeedFast);
}

void ShatterConfig::OnLoaded(engine::AssetReader& r) {
    if (_panesAround.empty()) r.Fail("_panesAround", "must list at least one variant");
    // Each entry is checked by itself and named by its zero-based place, so a 6 in second place is
    // reported as _panesAround[1]. The limits follow from two rows plus two pieces: 3 * 2 + 2 = 8
    // and 5 * 2 + 2 = 12.
    for (std::size_t i = 0; i < _panesAround.size(); ++i)
        if (_panesAround[i] < 3 || _panesAround[i] > 5)
            r.Fail("_panesAround[" + std::to_string(i) + "]",
                   "must be from 3 to 5 (two rows of panes with the neck and cork make 8 to 12 shards)");
    AssetChecks::Positive(r, "_thickness", _thickness);
    AssetChecks::Positive(r, "_partWeight", _partWeight);
    // Written as a negated comparison so that a NaN, for which each comparison is false, fails
    // too.
    if (!(_extraWeight.x >= 0 && _extraWeight.y >= 0)) r.Fail("_extraWeight", "must not be negative");
    if (!(_sideForce >= 0)) r.Fail("_sideForce", "must be at least 0");
    AssetChecks::Positive(r, "_maxPartSpeed", _maxPartSpeed);
    // Zero is accepted for friction and for the delay, unlike the values that must be positive.
    AssetChecks::AtLeast(r, "_friction", _friction, 0.0f);
    AssetChecks::AtLeast(r, "_removeDelay", _removeDelay, 0.0f);
    AssetChecks::Positive(r, "_punchDuration", _punchDuration);
    AssetChecks::AtLeast(r, "_punchVibrato", _punchVibrato, 0);
    AssetChecks::AtLeast(r, "_balls", _balls, 0);
    AssetChecks::Positive(r, "_ballSize", _ballSize);
    AssetChecks::Positive(r, "_ballLifetime", _ballLifetime);
    // Both speed ranges share one rule; the pair carries the key so the message names the right
    // one.
    for (const auto& [key, range] :
         {std::pair{"_ballsSpeedSlow", _ballsSpeedSlow}, std::pair{"_ballsSpeedFast", _ballsSpeedFast}})
        if (!(range.x >= 0 && range.y >= 0)) r.Fail(key, "must not be negative");
}
