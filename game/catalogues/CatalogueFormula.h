#pragma once
// How the catalogues evaluate their formulas at run time: a malformed placeholder text is logged (with the
// formula) and counts as a formula that cannot be evaluated, so the caller's "Can't parse ..." message and
// fallback apply and a run never ends on a broken text. Such texts are reported when the asset loads.

#include "Gearbox/Formula/Formula.h"
#include "engine/core/Log.h"

class CatalogueFormula {
public:
    template <Gearbox::Formula::FormulaResult T, class P>
    static bool TryCalculate(const Gearbox::Formula::Formula<T>& formula, T& result, P parameter) {
        try {
            return formula.TryCalculate(result, static_cast<T>(parameter));
        } catch (const Gearbox::Formula::FormulaFormatError& e) {
            engine::Log::Error(e.what());
            result = 0;
            return false;
        }
    }
};
