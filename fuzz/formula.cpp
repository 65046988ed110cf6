// Any formula text with any parameter: evaluation never crashes or hangs, a malformed placeholder text is the
// only error that escapes, and the evaluator's work stays linear in the length of the text it reads.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "Gearbox/Formula/ExpressionEvaluator.h"
#include "Gearbox/Formula/Formula.h"
#include "Gearbox/Formula/MathUtilities.h"
#include "Gearbox/Formula/PlaceholderText.h"

using namespace Gearbox::Formula;

namespace {

template <class T>
void Calculate(const std::string& text, T parameter) {
    T result{};
    try {
        const bool ok = Formula<T>(text).TryCalculate(result, parameter, parameter);
        if (!ok && result != T(0)) std::abort(); // a failure always gives 0
    } catch (const FormulaFormatError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    std::uint64_t bits;
    std::memcpy(&bits, data, 8);
    double parameter;
    std::memcpy(&parameter, &bits, 8);
    const std::string text(reinterpret_cast<const char*>(data + 8), size - 8);

    // Linear work: every byte is read once and every token is applied at most once.
    const Evaluation evaluation = ExpressionEvaluator::Evaluate(text);
    if (evaluation.steps > 2 * text.size() + 2) std::abort();
    if (!evaluation.ok() && evaluation.value != 0) std::abort();

    // A text the loaders refuse as empty is one that evaluates to 0 whatever it is given.
    if (ExpressionEvaluator::IsEmpty(text) && (!evaluation.ok() || evaluation.value != 0)) std::abort();
    // The highest placeholder, which the loaders check against the parameters passed: given that many, a
    // well-formed text expands without a complaint.
    std::optional<std::size_t> highest;
    bool wellFormed = true;
    try {
        highest = PlaceholderText::HighestPlaceholder(text);
    } catch (const FormulaFormatError&) {
        wellFormed = false;
    }
    if (wellFormed) {
        std::string expanded;
        try {
            PlaceholderText::Substitute(text, highest ? *highest + 1 : 0, expanded,
                                        [](std::size_t, std::string& out) { out += '1'; });
        } catch (const FormulaFormatError&) {
            std::abort();
        }
    }

    Calculate<int>(text, static_cast<int>(bits));
    Calculate<std::int64_t>(text, static_cast<std::int64_t>(bits));
    Calculate<float>(text, static_cast<float>(parameter));
    Calculate<double>(text, parameter);

    float f;
    MathUtilities::TryDoEquation(text, f);
    const std::string parameters[] = {"1", "-2.5"};
    MathUtilities::IsSuccessEquation(text, parameters);
    return 0;
}
