// The tutorial and the run are one layer: neither is below the other.
#include "game/run/Ball.h"
