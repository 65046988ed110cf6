// Reaches the menu only through the board: the run does not declare it.
#include "game/menu/Picture.h"
#include "game/save/Profile.h"
