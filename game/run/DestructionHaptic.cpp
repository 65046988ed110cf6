/*
 * Passes the configured pattern to the haptics manager on the break.
 */
#include "game/run/DestructionHaptic.h"

#include "game/services/haptics/HapticsManager.h"

void DestructionHaptic::OnDestructed() {
    HapticsManager::DoHaptic(_config.type);
}
