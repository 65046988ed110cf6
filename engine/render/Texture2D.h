#pragma once
// A texture painted on the CPU: RGBA8 pixels, rows from the top. Changes reach the backend after Apply().

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Texture2D final : public Texture {
public:
    Texture2D(int width, int height);
    ~Texture2D() override;

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    RenderHandle Handle(RenderServer& server) override;

    /// (x, y) from the top-left pixel; out of range reads transparent black and ignores writes.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    std::vector<std::uint8_t>& Pixels() { return _pixels; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    /// Sends the pixels to the backend at the next use.
    void Apply() { _dirty = true; }

private:
    int _width, _height;
    std::vector<std::uint8_t> _pixels;
    bool _dirty = true;
    std::uint64_t _serverSerial = 0;
    RenderHandle _handle = 0;
};

} // namespace engine
