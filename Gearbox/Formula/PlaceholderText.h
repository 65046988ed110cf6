#pragma once
// Turns a formula's text into the arithmetic text to evaluate: {i} becomes parameter i's text, {k} for a
// missing parameter up to {99} becomes 0, and {{ and }} become single braces (which the evaluator then
// rejects, since braces have no meaning in arithmetic). Anything else with braces is a FormulaFormatError.
// Parameters are written without the process locale: integers as plain digits, floating values as their
// shortest exact decimal in positional notation, always with a point.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Gearbox/Formula/FormulaFormatError.h"

namespace Gearbox::Formula {

class PlaceholderText {
public:
    /// Highest placeholder that reads as 0 when no parameter is given for it.
    static constexpr std::size_t MaxImplicitPlaceholder = 99;

    /// Appends `formula` to `out` with every placeholder replaced; `appendParameter(i, out)` writes
    /// parameter i. Throws FormulaFormatError.
    template <class AppendParameter>
    static void Substitute(std::string_view formula, std::size_t parameterCount, std::string& out,
                           AppendParameter&& appendParameter);

    /// The highest placeholder `formula` names ({{ and }} name none), or nothing when it names none.
    /// Throws FormulaFormatError.
    static std::optional<std::size_t> HighestPlaceholder(std::string_view formula);

    static void AppendNumber(std::string& out, int value);
    static void AppendNumber(std::string& out, std::int64_t value);
    static void AppendNumber(std::string& out, float value);
    static void AppendNumber(std::string& out, double value);

private:
    [[noreturn]] static void Malformed(std::string_view formula, std::size_t position, const char* problem);
};

template <class AppendParameter>
void PlaceholderText::Substitute(std::string_view formula, std::size_t parameterCount, std::string& out,
                                 AppendParameter&& appendParameter) {
    out.reserve(out.size() + formula.size() + 8);
    std::size_t i = 0;
    while (i < formula.size()) {
        const char c = formula[i];
        if (c == '}') {
            if (i + 1 < formula.size() && formula[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Malformed(formula, i, "a closing brace without an opening one");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < formula.size() && formula[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const std::size_t open = i;
        std::size_t j = i + 1;
        std::size_t index = 0;
        bool overflow = false;
        while (j < formula.size() && formula[j] >= '0' && formula[j] <= '9') {
            if (index > 1000000)
                overflow = true;
            else
                index = index * 10 + static_cast<std::size_t>(formula[j] - '0');
            ++j;
        }
        if (j == open + 1 || j >= formula.size() || formula[j] != '}')
            Malformed(formula, open, "a brace that does not enclose a placeholder number");
        if (!overflow && index < parameterCount) {
            const std::size_t from = out.size();
            appendParameter(index, out);
            // Some languages write a decimal comma; the evaluator only knows the point.
            for (std::size_t k = from; k < out.size(); ++k)
                if (out[k] == ',') out[k] = '.';
        } else if (const bool plainSpelling = j == open + 2 || formula[open + 1] != '0';
                   !overflow && plainSpelling && index <= MaxImplicitPlaceholder) {
            // A parameter that was not passed counts as zero; only the plain spelling {k} does ("{07}" is
            // not the placeholder {7}).
            out += '0';
        } else {
            Malformed(formula, open, "a placeholder with no parameter for it");
        }
        i = j + 1;
    }
}

} // namespace Gearbox::Formula
