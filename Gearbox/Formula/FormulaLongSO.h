#pragma once
// A formula asset with a 64-bit int result.

#include <cstdint>

#include "Gearbox/Formula/FormulaSO.h"

namespace Gearbox::Formula {

class FormulaLongSO : public FormulaSO<std::int64_t> {};

} // namespace Gearbox::Formula
