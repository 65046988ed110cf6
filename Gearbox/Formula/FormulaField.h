#pragma once
// Reads a formula field of a configuration asset. In the asset's JSON a formula is written as its text,
// "_healthFormula": "{0}*10"; a field missing from the file keeps the formula the asset was constructed with.

#include <string>

#include "Gearbox/Formula/Formula.h"
#include "engine/assets/AssetReader.h"

namespace Gearbox::Formula {

class FormulaField {
public:
    template <FormulaResult T>
    static void Read(engine::AssetReader& reader, const std::string& key, Formula<T>& formula) {
        std::string text = formula.Text();
        reader.Field(key, text);
        formula = Formula<T>(std::move(text));
    }
};

} // namespace Gearbox::Formula
