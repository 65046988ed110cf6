/*
 * Links a raw image to a bottle preview: injection finds the preview by identifier, and creation
 * assigns its texture once.
 */
#include "game/previews/PreviewImage.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "engine/ui/RawImage.h"
#include "game/previews/BottlePreview.h"

void PreviewImage::Inject(engine::Context& context) {
    _preview = context.TryResolveId<BottlePreview>(_config.bottlePreviewId);
}

void PreviewImage::OnCreate() {
    auto* image = GetObject().GetComponent<engine::ui::RawImage>();
    BottlePreview* preview = _preview.Get();
    // When both are missing, only the RawImage is reported.
    if (!image || !preview) {
        engine::Log::Error("PreviewImage on '" + GetObject().Name() + "': " +
                           (image ? "no bottle preview bound as \"" + _config.bottlePreviewId + "\""
                                  : std::string("no RawImage to show it")));
        return;
    }
    // Asking for the texture makes it if the preview has not yet done so.
    image->texture = preview->GetRenderTextureSafe();
}
