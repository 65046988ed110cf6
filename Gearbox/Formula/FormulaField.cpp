/*
 * Rejects formula texts that would evaluate yet ignore what they are given, working on the raw
 * text before any parameter is put in.
 */
#include "Gearbox/Formula/FormulaField.h"

namespace Gearbox::Formula {

void FormulaField::Refuse(engine::AssetReader& reader, const std::string& key, const std::string& text,
                          std::size_t parameters) {
    // Braces are not trimmed as operators are, so a text with a placeholder never counts as empty.
    if (ExpressionEvaluator::IsEmpty(text))
        reader.Fail(key, "formula \"" + text + "\" is empty, so it gives 0 for every parameter");
    std::optional<std::size_t> highest;
    try {
        highest = PlaceholderText::HighestPlaceholder(text);
    } catch (const FormulaFormatError&) {
        return;
    }
    // Placeholders count from 0, so with one parameter {1} is already too high.
    if (highest && *highest >= parameters)
        reader.Fail(key, "formula \"" + text + "\" names {" + std::to_string(*highest) +
                             "}, but it is given " +
                             (parameters == 1 ? std::string("only {0}")
                                              : "{0} to {" + std::to_string(parameters - 1) + "}") +
                             ", so {" + std::to_string(*highest) + "} would always read as 0");
}

} // namespace Gearbox::Formula
