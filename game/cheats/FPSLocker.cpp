/*
 * Copies the configured frame rate into the engine-wide target when the component starts.
 */
#include "game/cheats/FPSLocker.h"

#include "engine/core/Time.h"

void FPSLocker::Start() {
    engine::Time::targetFrameRate = _config.targetFPS;
}
