/*
 * Binds each configured ball preview in the context under its id, and the bottle preview by its
 * type; a missing ball preview is logged and skipped, a missing bottle preview passed over
 * silently.
 */
#include "game/menu/PreviewsInstaller.h"

#include "engine/core/Log.h"
#include "engine/di/Context.h"

void PreviewsInstaller::InstallBindings(engine::Context& context) {
    for (const auto& [id, preview] : _config.ballPreviews) {
        if (BallPreview* p = preview.Get())
            context.BindId<BallPreview>(id, *p);
        else
            engine::Log::Error("PreviewsInstaller: the ball preview \"" + id + "\" is missing");
    }
    if (BottlePreview* bottle = _config.bottlePreview.Get()) context.Bind<BottlePreview>(*bottle);
}
