#pragma once
// A formula asset with a float result.

#include <cstdint>

#include "Gearbox/Formula/FormulaSO.h"

namespace Gearbox::Formula {

class FormulaFloatSO : public FormulaSO<float> {};

} // namespace Gearbox::Formula
