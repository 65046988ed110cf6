/*
 * Passes patterns on to HapticsManager, which checks the switch, and sends the plain vibration
 * straight to the platform.
 */
#include "game/services/haptics/ActivateHaptic.h"

#include "engine/services/PlatformServices.h"
#include "game/services/haptics/HapticsManager.h"

void ActivateHaptic::Activate() {
    Activate(_config.hapticType);
}

void ActivateHaptic::Activate(engine::HapticPattern type) {
    HapticsManager::DoHaptic(type);
}

void ActivateHaptic::MainfestPermissionHolder() {
    engine::PlatformServices::Haptics().Vibrate();
}
