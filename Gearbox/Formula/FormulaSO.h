#pragma once
// A configuration asset holding one formula, for tuning values shared between assets. Its file is
// {"_formula": "<text>"}; a formula that fails for the parameter 1 is reported when the asset loads.

#include <span>

#include "Gearbox/Formula/Formula.h"
#include "Gearbox/Formula/FormulaField.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/core/Log.h"

namespace Gearbox::Formula {

template <FormulaResult T>
class FormulaSO : public engine::ConfigAsset {
public:
    template <class... P>
    bool TryCalculate(T& result, P... parameters) const {
        return _formula.TryCalculate(result, parameters...);
    }
    bool TryCalculate(T& result, std::span<const T> parameters) const {
        return _formula.TryCalculate(result, parameters);
    }

    const Formula<T>& GetFormula() const { return _formula; }

    // Its callers pass any number of parameters, so only an empty text is refused.
    void Read(engine::AssetReader& reader) override {
        FormulaField::Read(reader, "_formula", _formula, PlaceholderText::MaxImplicitPlaceholder + 1);
    }
    void OnLoaded(engine::AssetReader& reader) override {
        const T one[] = {T(1)};
        if (std::string problem = _formula.Diagnose(one); !problem.empty())
            engine::Log::Error(reader.File() + ": key '_formula': " + problem);
    }

private:
    Formula<T> _formula;
};

} // namespace Gearbox::Formula
