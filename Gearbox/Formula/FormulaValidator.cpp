/*
 * Logs the gathered problems in order; they stay stored, so a second call repeats them.
 */
#include "Gearbox/Formula/FormulaValidator.h"

#include "engine/core/Log.h"

namespace Gearbox::Formula {

bool FormulaValidator::Report() const {
    for (const auto& problem : _problems)
        engine::Log::Error(problem);
    return _problems.empty();
}

} // namespace Gearbox::Formula
