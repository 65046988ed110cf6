#pragma once
// Base of everything a material or an interface image can sample: CPU-painted textures (Texture2D) and
// textures a camera renders into (RenderTexture). Texture coordinates have (0, 0) at the lower-left.

#include "engine/render/RenderServer.h"

namespace engine {

class Texture {
public:
    virtual ~Texture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// The backend's handle for sampling, creating or uploading on this server as needed (0: none).
    virtual RenderHandle Handle(RenderServer& server) = 0;

    TextureFilter filter = TextureFilter::Linear;
};

} // namespace engine
