#pragma once
// A texture a camera renders into (previews of balls and bottles shown by interface images). Width,
// height and depth-buffer bits are fixed at construction; Create makes it on the drawing backend, Release
// frees it. Using a texture that was not created creates it, as a camera target or as an image.

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture final : public Texture {
public:
    /// `depth`: bits of the depth buffer (0, 16 or 24).
    RenderTexture(int width, int height, int depth = 16);
    ~RenderTexture() override;

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    int Depth() const { return _depth; }

    /// Makes it on the current drawing backend; true when it exists afterwards.
    bool Create();
    void Release();
    bool IsCreated() const;

    RenderHandle Handle(RenderServer& server) override;
    /// The render target handle on this server (created on demand).
    RenderHandle Target(RenderServer& server);

private:
    void Ensure(RenderServer& server);

    int _width, _height, _depth;
    std::uint64_t _serverSerial = 0;
    RenderTargetInfo _info;
};

} // namespace engine
