#pragma once
// A cell of the flat interface board: an ordinary cell whose template is an interface rectangle laid out by
// the board's grid, so the interface raycast at a release point finds it as the drop target.

#include "game/merge/Cell.h"

class UICell final : public Cell {};
