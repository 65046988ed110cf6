#pragma once
// Checks the formulas of a configuration asset when it loads: each one is evaluated for every parameter the
// asset can meet, and the first failure of each field is reported with the asset's file and key, so a
// designer hears about a broken formula when the game starts rather than in the middle of a run.

#include <span>
#include <string>
#include <vector>

#include "Gearbox/Formula/Formula.h"

namespace Gearbox::Formula {

class FormulaValidator {
public:
    explicit FormulaValidator(std::string file) : _file(std::move(file)) {}

    /// Evaluates `formula` with each whole parameter from `first` to `last`; `meaning` says what {0} is.
    template <FormulaResult T>
    void Check(const std::string& key, const Formula<T>& formula, int first, int last,
               const std::string& meaning) {
        for (int p = first; p <= last; ++p) {
            const T parameter[] = {static_cast<T>(p)};
            if (std::string problem = formula.Diagnose(parameter); !problem.empty()) {
                _problems.push_back(_file + ": key '" + key + "': formula \"" + formula.Text() +
                                    "\" cannot be evaluated for {0} = " + std::to_string(p) + " (" + meaning +
                                    "): " + problem);
                return;
            }
        }
    }
    void AddProblem(const std::string& key, const std::string& problem) {
        _problems.push_back(_file + ": key '" + key + "': " + problem);
    }

    const std::vector<std::string>& Problems() const { return _problems; }
    /// Logs every problem as an error line; true when there was none.
    bool Report() const;

private:
    std::string _file;
    std::vector<std::string> _problems;
};

} // namespace Gearbox::Formula
