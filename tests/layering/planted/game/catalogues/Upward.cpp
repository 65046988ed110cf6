// The catalogues declare the board, but the board stands above them.
#include "game/merge/Board.h"
