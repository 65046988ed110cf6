#pragma once
// Raised by Formula::TryCalculate when the formula's placeholders are malformed (an unmatched brace, a brace
// used for anything but {n}, {{ or }}, or a placeholder past {99} with no parameter for it). Unlike a formula
// that merely fails to evaluate, this is a broken text, so it reaches the caller instead of a false result.

#include <stdexcept>
#include <string>

namespace Gearbox::Formula {

class FormulaFormatError : public std::runtime_error {
public:
    FormulaFormatError(std::string formula, std::size_t position, const std::string& problem)
        : std::runtime_error("formula \"" + formula + "\": " + problem + " at column " +
                             std::to_string(position + 1)),
          _formula(std::move(formula)), _position(position) {}

    const std::string& Formula() const { return _formula; }
    std::size_t Position() const { return _position; }

private:
    std::string _formula;
    std::size_t _position;
};

} // namespace Gearbox::Formula
