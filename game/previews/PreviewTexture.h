#pragma once
// The render texture a preview's camera draws into and interface raw images show. Making it again releases
// the earlier one first, so a preview set up twice (created on start, then resized by whoever shows it)
// holds one texture on the drawing backend, not two.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

class PreviewTexture {
public:
    struct Size {
        int width = 256;
        int height = 256;
    };

    /// A texture of `size` with a 16-bit depth buffer, made on the drawing backend and set as the camera's
    /// target; the camera draws from then on.
    void Create(Size size, const engine::Ref<engine::Camera>& camera);
    /// Frees the texture on the backend and stops the camera, which has nothing to draw into (with no
    /// texture yet it only stops the camera).
    void Release(const engine::Ref<engine::Camera>& camera);
    const std::shared_ptr<engine::RenderTexture>& Get() const { return _texture; }

private:
    std::shared_ptr<engine::RenderTexture> _texture;
};
