#include "game/services/sounds/ToggleSound.h"

#include "engine/di/Context.h"
#include "game/services/sounds/SoundsManager.h"

void ToggleSound::Inject(engine::Context& context) {
    // A toggle in a context without the project's sounds stays a working toggle, only silent.
    _soundsManager = context.TryResolve<SoundsManager>();
}

void ToggleSound::OnValueChanged(bool value) {
    if (SoundsManager* sounds = _soundsManager.Get()) sounds->PlayOneShot(value ? _config.on : _config.off);
}
