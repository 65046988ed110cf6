/*
 * Reads both fields and rejects a negative weight; 0 passes and gives the reward no lots.
 */
#include "game/run/FormulaAndWeight.h"

#include "Gearbox/Formula/FormulaField.h"
#include "engine/assets/AssetReader.h"

void FormulaAndWeight::Read(engine::AssetReader& r) {
    Gearbox::Formula::FormulaField::Read(r, "Formula", Formula);
    r.Field("Weight", Weight);
    if (Weight < 0) r.Fail("Weight", "must be at least 0 lots");
}
