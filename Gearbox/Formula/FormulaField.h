#pragma once
// Reads a formula field of a configuration asset. In the asset's JSON a formula is written as its text,
// "_healthFormula": "{0}*10"; a field missing from the file keeps the formula the asset was constructed with.
//
// Two texts evaluate without a complaint yet cannot be what the designer meant, so they are refused with the
// file and the key: an empty one (0 for every parameter: a bottle of no health) and one naming a placeholder
// past the parameters its caller passes (that placeholder always reads as 0). A text that fails to evaluate
// (a malformed brace included) is left to the asset's FormulaValidator and the caller's run-time fallback.

#include <cstddef>
#include <string>

#include "Gearbox/Formula/ExpressionEvaluator.h"
#include "Gearbox/Formula/Formula.h"
#include "Gearbox/Formula/PlaceholderText.h"
#include "engine/assets/AssetReader.h"

namespace Gearbox::Formula {

class FormulaField {
public:
    /// `parameters`: how many its caller passes; the game's catalogues evaluate with one ({0}).
    template <FormulaResult T>
    static void Read(engine::AssetReader& reader, const std::string& key, Formula<T>& formula,
                     std::size_t parameters = 1) {
        std::string text = formula.Text();
        reader.Field(key, text);
        formula = Formula<T>(std::move(text));
        Refuse(reader, key, formula.Text(), parameters);
    }

private:
    static void Refuse(engine::AssetReader& reader, const std::string& key, const std::string& text,
                       std::size_t parameters);
};

} // namespace Gearbox::Formula
