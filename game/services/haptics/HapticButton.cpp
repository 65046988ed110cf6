/*
 * Passes each click to HapticsManager, which checks the switch itself, so no check is needed here.
 */
#include "game/services/haptics/HapticButton.h"

#include "game/services/haptics/HapticsManager.h"

void HapticButton::OnButtonClick() {
    HapticsManager::DoHaptic(engine::HapticPattern::Selection);
}
