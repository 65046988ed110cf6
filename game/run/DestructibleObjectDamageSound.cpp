#include "game/run/DestructibleObjectDamageSound.h"

#include "engine/di/Context.h"
#include "game/services/sounds/SoundsManager.h"

void DestructibleObjectDamageSound::Inject(engine::Context& context) {
    AbstractDestructibleObjectDamageHandler::Inject(context);
    _soundsManager = context.TryResolve<SoundsManager>();
}

void DestructibleObjectDamageSound::OnDamaged() {
    if (_soundsManager) _soundsManager->PlayOneShot(_config.place);
}
