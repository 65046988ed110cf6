#pragma once
// A formula asset with a double result.

#include <cstdint>

#include "Gearbox/Formula/FormulaSO.h"

namespace Gearbox::Formula {

class FormulaDoubleSO : public FormulaSO<double> {};

} // namespace Gearbox::Formula
