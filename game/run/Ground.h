#pragma once
// Marks the scene object of the track's ground, so the run's effects and handlers can tell the ground
// from anything else they meet (it is also the one bound as the scene's Ground).

#include "engine/core/Component.h"

class Ground : public engine::Component {};
