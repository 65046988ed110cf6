/*
 * Plays the configured sound place through OncePerFrameSound when its object breaks; with no
 * SoundsManager in the context it stays silent.
 */
#include "game/run/DestructibleObjectDeathSound.h"

#include "engine/di/Context.h"
#include "game/run/OncePerFrameSound.h"
#include "game/services/sounds/SoundsManager.h"

void DestructibleObjectDeathSound::Inject(engine::Context& context) {
    AbstractDestructionHandler::Inject(context);
    _soundsManager = context.TryResolve<SoundsManager>();
}

void DestructibleObjectDeathSound::OnDestructed() {
    if (_soundsManager) OncePerFrameSound::Play(*_soundsManager, _config.place);
}
