#pragma once
// One possible reward of a chest: an integer formula of the level number ({0}) and how many lots it has in
// the draw.

#include "Gearbox/Formula/Formula.h"

namespace engine {
class AssetReader;
}

struct FormulaAndWeight {
    Gearbox::Formula::Formula<int> Formula{"{0}"};
    int Weight = 1;

    /// From a scene or config asset, strictly, under the field names above.
    void Read(engine::AssetReader& reader);
};
