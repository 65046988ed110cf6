#pragma once
// Where a level of the menu's row stands: finished, the one to play now, or still ahead.

enum class UIMenuBottleStatus { Completed = 0, Chosen = 1, Closed = 2 };
