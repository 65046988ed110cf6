#include "game/services/sounds/UIClickButton.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "game/services/sounds/SoundsManager.h"

void UIClickButton::Inject(engine::Context& context) {
    // A button in a context without the project's sounds stays a working button, only silent.
    _soundsManager = context.TryResolve<SoundsManager>();
}

void UIClickButton::OnButtonClick() {
    if (SoundsManager* sounds = _soundsManager.Get()) {
        sounds->PlayOneShot(_config.place);
    } else if (!_reportedMissing) {
        _reportedMissing = true;
        engine::Log::Error("UIClickButton on '" + GetObject().Name() + "': no SoundsManager is bound");
    }
}
