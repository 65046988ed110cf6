/*
 * Keeps an RGBA8 image in memory and mirrors it lazily as a texture on one render server at a
 * time. Handle does the creating, the uploading and the move to another server; once a texture
 * exists, pixel writes stay in memory until Apply marks them for the next Handle call.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

Texture2D::Texture2D(int width, int height)
    : _width(std::max(1, width)), _height(std::max(1, height)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0) {}

Texture2D::~Texture2D() {
    // The server may be gone before the texture, so it is looked up by serial and not through a
    // kept pointer.
    if (_handle)
        if (RenderServer* s = RenderServer::FindBySerial(_serverSerial)) s->DestroyTexture(_handle);
}

RenderHandle Texture2D::Handle(RenderServer& server) {
    if (_handle && _serverSerial != server.Serial()) {
        if (RenderServer* old = RenderServer::FindBySerial(_serverSerial)) old->DestroyTexture(_handle);
        _handle = 0;
    }
    if (!_handle) {
        _handle = server.CreateTexture(_width, _height, _pixels.data(), filter);
        _serverSerial = server.Serial();
        // Creation has just uploaded the current pixels, so an earlier Apply is served as well.
        _dirty = false;
    } else if (_dirty) {
        server.UpdateTexture(_handle, _width, _height, _pixels.data());
        _dirty = false;
    }
    return _handle;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear();
    const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    auto q = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    p[0] = q(c.r);
    p[1] = q(c.g);
    p[2] = q(c.b);
    p[3] = q(c.a);
}

} // namespace engine
