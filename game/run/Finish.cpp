/*
 * Computed on every call, so moving the finish moves the result.
 */
#include "game/run/Finish.h"

#include "engine/core/Transform.h"

float Finish::GetZPosition() const {
    return GetTransform().Position().z + _config.chestOffsetZ;
}
