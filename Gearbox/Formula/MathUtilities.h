#pragma once
// Equation helpers of the toolkit for checking arithmetic written as text ("12+30=42"). The game itself
// evaluates its formulas through Formula; these serve tools and quizzes and use the same evaluator.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Gearbox::Formula {

class MathUtilities {
public:
    /// Evaluates `equation` (a decimal comma reads as a point); false and 0 when it cannot be evaluated.
    static bool TryDoEquation(std::string_view equation, float& result);

    /// Whether the left side of "left=answer", with `parameters` put into its placeholders, evaluates to
    /// exactly the text of the answer. Only the tokens of ParseEquation count.
    static bool IsSuccessEquation(std::string_view equation, std::span<const std::string> parameters);

    /// The tokens of `equation` in order: single characters of "*+/-)(=", runs of digits and placeholders
    /// "{n}". Every other character, the decimal point included, is skipped.
    static std::vector<std::string> ParseEquation(std::string_view equation);

    /// The text a computed value is compared as: whole numbers without a fraction, others in shortest form.
    static std::string ResultText(double value);
};

} // namespace Gearbox::Formula
