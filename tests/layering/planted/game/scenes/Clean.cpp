// A folder of its own module, a lower layer it declares and the modules below that: all allowed.
#include "game/run/Ball.h"
#include "game/save/Profile.h"
#include "game/scenes/parts/Part.h"
