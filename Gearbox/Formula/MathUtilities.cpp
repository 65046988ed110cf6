/*
 * Evaluates arithmetic text and checks written equations against their stated answer, both through
 * ExpressionEvaluator. A check splits the equation into tokens, joins those of the left side
 * again, fills in the parameters, evaluates the outcome and compares it with the answer as text.
 * No state is kept between calls, and malformed placeholders give false instead of an exception.
 */
#include "Gearbox/Formula/MathUtilities.h"

#include <charconv>
#include <cmath>

#include "Gearbox/Formula/ExpressionEvaluator.h"
#include "Gearbox/Formula/PlaceholderText.h"

namespace Gearbox::Formula {

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

bool MathUtilities::TryDoEquation(std::string_view equation, float& result) {
    std::string text(equation);
    for (char& c : text)
        if (c == ',') c = '.';
    const Evaluation evaluation = ExpressionEvaluator::Evaluate(text);
    // Narrowed before the test, so that 10^39, finite as a double but too large for a float,
    // fails.
    const float value = static_cast<float>(evaluation.value);
    if (!evaluation.ok() || !std::isfinite(value)) {
        result = 0;
        return false;
    }
    result = value;
    return true;
}

bool MathUtilities::IsSuccessEquation(std::string_view equation, std::span<const std::string> parameters) {
    const std::vector<std::string> tokens = ParseEquation(equation);
    if (tokens.size() < 2) return false;
    const std::string& expected = tokens.back();
    std::string left;
    // The last token is the answer and the one before it is taken as the equals sign: "12+30=42"
    // has five tokens, and the first three are joined to "12+30".
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i)
        left += tokens[i];
    std::string text;
    try {
        // Parameters go in as text, not as values: {0}*2 with "1+2" becomes 1+2*2, which is 5.
        PlaceholderText::Substitute(left, parameters.size(), text,
                                    [&](std::size_t i, std::string& out) { out += parameters[i]; });
    } catch (const FormulaFormatError&) {
        return false;
    }
    const Evaluation evaluation = ExpressionEvaluator::Evaluate(text);
    return evaluation.ok() && ResultText(evaluation.value) == expected;
}

std::vector<std::string> MathUtilities::ParseEquation(std::string_view equation) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < equation.size()) {
        const char c = equation[i];
        if (c == '*' || c == '+' || c == '/' || c == '-' || c == ')' || c == '(' || c == '=') {
            tokens.emplace_back(1, c);
            ++i;
        } else if (IsDigit(c)) {
            std::size_t j = i;
            while (j < equation.size() && IsDigit(equation[j]))
                ++j;
            tokens.emplace_back(equation.substr(i, j - i));
            i = j;
        } else if (c == '{') {
            std::size_t j = i + 1;
            while (j < equation.size() && IsDigit(equation[j]))
                ++j;
            if (j > i + 1 && j < equation.size() && equation[j] == '}') {
                tokens.emplace_back(equation.substr(i, j + 1 - i));
                i = j + 1;
            } else {
                ++i; // a lone brace is skipped; the digits after it still count
            }
        } else {
            ++i;
        }
    }
    return tokens;
}

std::string MathUtilities::ResultText(double value) {
    char buffer[64];
    std::to_chars_result r;
    // Below 1e15 a whole double fits a long long exactly, so 42.0 reads "42" and negative zero
    // reads "0". Larger values and fractions take the shortest form that reads back the same, such
    // as "1e+15".
    if (std::trunc(value) == value && std::fabs(value) < 1e15)
        r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
    else
        r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return r.ec == std::errc() ? std::string(buffer, r.ptr) : std::string();
}

} // namespace Gearbox::Formula
