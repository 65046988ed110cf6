/*
 * Makes the render target on demand and remembers its server by serial: Handle and Target go
 * through Ensure, which rebuilds it when the server has changed, and Release frees it only if that
 * server is still alive.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// Sizes below 1 become 1. Depth bits round up to a supported value and stop at 24: 0 stays 0, 8
// gives 16, 32 gives 24.
RenderTexture::RenderTexture(int width, int height, int depth)
    : _width(std::max(1, width)), _height(std::max(1, height)),
      _depth(depth <= 0 ? 0 : (depth <= 16 ? 16 : 24)) {}

RenderTexture::~RenderTexture() {
    Release();
}

bool RenderTexture::Create() {
    if (!Runtime::Exists()) return false;
    Ensure(RenderSystem::Get().Server());
    return IsCreated();
}

void RenderTexture::Release() {
    if (_info.target)
        if (RenderServer* s = RenderServer::FindBySerial(_serverSerial)) s->DestroyRenderTarget(_info.target);
    _info = {};
    _serverSerial = 0;
}

bool RenderTexture::IsCreated() const {
    return _info.target != 0 && RenderServer::FindBySerial(_serverSerial) != nullptr;
}

void RenderTexture::Ensure(RenderServer& server) {
    if (_info.target && _serverSerial == server.Serial()) return;
    Release();
    _info = server.CreateRenderTarget(_width, _height, _depth);
    _serverSerial = server.Serial();
}

RenderHandle RenderTexture::Handle(RenderServer& server) {
    Ensure(server);
    return _info.colorTexture;
}

RenderHandle RenderTexture::Target(RenderServer& server) {
    Ensure(server);
    return _info.target;
}

} // namespace engine
