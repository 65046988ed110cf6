#pragma once
// A designer's formula such as "100+{0}*50": arithmetic text in which {0}, {1}, ... stand for the parameters,
// evaluated for an int, 64-bit int, float or double result. Held by value inside configuration assets; the
// catalogues evaluate theirs with the level (or an index) as the single parameter.
//
// All arithmetic is done in double precision; the integer results are truncated toward zero at the very end,
// so "(100+{0}*50)/3" with 1 gives 50 and "7/2" gives 3 as an int but 3.5 as a float. A formula that cannot
// be evaluated (an unknown word, a missing or leftover operand, a division by zero, a value outside the
// result type) gives false and 0; a malformed placeholder text throws FormulaFormatError.

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Gearbox/Formula/ExpressionEvaluator.h"
#include "Gearbox/Formula/PlaceholderText.h"

namespace Gearbox::Formula {

template <class T>
concept FormulaResult = std::same_as<T, int> || std::same_as<T, std::int64_t> || std::same_as<T, float> ||
    std::same_as<T, double>;

template <FormulaResult T>
class Formula {
public:
    /// The first parameter unchanged.
    Formula() : _formula("{0}") {}
    explicit Formula(std::string formula) : _formula(std::move(formula)) {}

    const std::string& Text() const { return _formula; }

    /// Evaluates with the given parameters (missing placeholders up to {99} count as 0).
    template <class... P>
    requires(std::convertible_to<P, T>&&...) bool TryCalculate(T& result, P... parameters) const {
        const std::array<T, sizeof...(P)> values{static_cast<T>(parameters)...};
        return TryCalculate(result, std::span<const T>(values));
    }
    bool TryCalculate(T& result, std::span<const T> parameters) const {
        const std::string text = Expand(parameters);
        const Evaluation evaluation = ExpressionEvaluator::Evaluate(text);
        if (evaluation.ok() && Convert(evaluation.value, result)) return true;
        result = 0;
        return false;
    }

    /// Why evaluation fails for these parameters, or an empty text when it gives a value. Never throws; used
    /// to check catalogues when they load.
    std::string Diagnose(std::span<const T> parameters) const {
        std::string text;
        try {
            text = Expand(parameters);
        } catch (const FormulaFormatError& e) {
            return e.what();
        }
        const Evaluation evaluation = ExpressionEvaluator::Evaluate(text);
        if (!evaluation.ok()) return "\"" + text + "\": " + ExpressionEvaluator::Describe(evaluation, text);
        T value;
        if (!Convert(evaluation.value, value))
            return "\"" + text + "\" gives " + std::to_string(evaluation.value) + ", out of range for " +
                   TypeName();
        return {};
    }

    bool operator==(const Formula&) const = default;

    static const char* TypeName() {
        if constexpr (std::same_as<T, int>)
            return "int";
        else if constexpr (std::same_as<T, std::int64_t>)
            return "long";
        else if constexpr (std::same_as<T, float>)
            return "float";
        else
            return "double";
    }

private:
    std::string Expand(std::span<const T> parameters) const {
        std::string text;
        PlaceholderText::Substitute(_formula, parameters.size(), text, [&](std::size_t i, std::string& out) {
            PlaceholderText::AppendNumber(out, parameters[i]);
        });
        return text;
    }

    static bool Convert(double value, T& result) {
        if constexpr (std::same_as<T, double>) {
            result = value;
            return true;
        } else if constexpr (std::same_as<T, float>) {
            const float narrowed = static_cast<float>(value); // nearest float
            if (!std::isfinite(narrowed)) return false;
            result = narrowed;
            return true;
        } else {
            const double whole = std::trunc(value);
            // Both bounds are exact powers of two, so the comparisons are exact.
            constexpr double limit = std::same_as<T, int> ? 2147483648.0 : 9223372036854775808.0;
            if (!(whole >= -limit && whole < limit)) return false;
            result = static_cast<T>(whole);
            return true;
        }
    }

    std::string _formula;
};

} // namespace Gearbox::Formula
