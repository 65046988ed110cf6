/*
 * Loads and checks the numbers that shape and throw the shards of a shattered object. Read takes
 * the values from the file, then OnLoaded reports each one out of range under its own key.
 */
#include "game/scenes/ShatterConfig.h"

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
}

void ShatterConfig::OnLoaded(engine::AssetReader& r) {
    if (_panesAround.empty()) r.Fail("_panesAround", "must list at least one variant");
    // Each variant is checked by itself, so the message names the bad entry, such as
    // _panesAround[1].
    for (std::size_t i = 0; i < _panesAround.size(); ++i)
        if (_panesAround[i] < 3 || _panesAround[i] > 5)
            r.Fail("_panesAround[" + std::to_string(i) + "]",
                   "must be from 3 to 5 (two rows of panes with the neck and cork make 8 to 12 shards)");
    AssetChecks::Positive(r, "_thickness", _thickness);
    AssetChecks::Positive(r, "_partWeight", _partWeight);
    // Written as a negated comparison so that NaN, which fails every comparison, is reported too.
    if (!(_extraWeight.x >= 0 && _extraWeight.y >= 0)) r.Fail("_extraWeight", "must not be negative");
    if (!(_sideForce >= 0)) r.Fail("_sideForce", "must be at least 0");
    AssetChecks::Positive(r, "_maxPartSpeed", _maxPartSpeed);
}
