#include "game/services/sounds/ProjectInstaller.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "game/services/sounds/SoundsManager.h"

void ProjectInstaller::InstallBindings(engine::Context& context) {
    SoundsManager* sounds = _config.soundsManager.Get();
    if (!sounds) {
        // Whoever asks for sounds then finds none and says so; the game itself goes on.
        engine::Log::Error("ProjectInstaller on '" + GetObject().Name() + "' has no SoundsManager to bind");
        return;
    }
    context.Bind<SoundsManager>(*sounds);
}
