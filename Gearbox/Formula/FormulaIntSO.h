#pragma once
// A formula asset with an int result.

#include <cstdint>

#include "Gearbox/Formula/FormulaSO.h"

namespace Gearbox::Formula {

class FormulaIntSO : public FormulaSO<int> {};

} // namespace Gearbox::Formula
