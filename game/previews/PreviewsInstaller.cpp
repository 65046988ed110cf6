/*
 * Registers previews by identifier from two lists, plus one bottle preview without an identifier.
 */
#include "game/previews/PreviewsInstaller.h"

#include "engine/core/Log.h"
#include "engine/di/Context.h"

namespace {

// A missing entry is logged and skipped, so the remaining ones are still bound.
template <class T>
void BindAll(engine::Context& context, const std::vector<std::pair<std::string, engine::Ref<T>>>& previews) {
    for (const auto& [id, preview] : previews) {
        if (T* p = preview.Get())
            context.BindId<T>(id, *p);
        else
            engine::Log::Error("PreviewsInstaller: the preview \"" + id + "\" is missing");
    }
}

} // namespace

void PreviewsInstaller::InstallBindings(engine::Context& context) {
    BindAll(context, _config.ballPreviews);
    BindAll(context, _config.bottlePreviews);
    // This one is optional: leaving it empty logs nothing.
    if (BottlePreview* bottle = _config.bottlePreview.Get()) context.Bind<BottlePreview>(*bottle);
}
