#include "game/run/DestructibleObjectDeathSound.h"

#include "engine/di/Context.h"
#include "game/services/sounds/SoundsManager.h"

void DestructibleObjectDeathSound::Inject(engine::Context& context) {
    AbstractDestructionHandler::Inject(context);
    _soundsManager = context.TryResolve<SoundsManager>();
}

void DestructibleObjectDeathSound::OnDestructed() {
    if (_soundsManager) _soundsManager->PlayOneShot(_config.place);
}
