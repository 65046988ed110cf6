/*
 * Plays the configured sound place through OncePerFrameSound when its object is damaged but not
 * broken; with no SoundsManager in the context it stays silent.
 */
#include "game/run/DestructibleObjectDamageSound.h"

#include "engine/di/Context.h"
#include "game/run/OncePerFrameSound.h"
#include "game/services/sounds/SoundsManager.h"

void DestructibleObjectDamageSound::Inject(engine::Context& context) {
    AbstractDestructibleObjectDamageHandler::Inject(context);
    _soundsManager = context.TryResolve<SoundsManager>();
}

void DestructibleObjectDamageSound::OnDamaged() {
    if (_soundsManager) OncePerFrameSound::Play(*_soundsManager, _config.place);
}
