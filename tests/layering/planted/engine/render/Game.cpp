// The engine knows no game.
#include "game/save/Profile.h"
