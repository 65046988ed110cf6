/*
 * Gives out handles and keeps sizes and draw lists in place of GPU resources, so callers can run
 * without a graphics device. Creation calls store a small record under a fresh handle, while pass
 * and draw calls append to the latest pass. BeginFrame empties those lists, so a frame's records
 * stay readable until the next one begins. The recording flag is not checked here: callers learn
 * it through CollectsDraws.
 */
#include "engine/render/null/NullRenderServer.h"

namespace engine {

RenderHandle NullRenderServer::CreateMesh(std::span<const MeshVertex>,
                                          std::span<const std::uint32_t> indices) {
    // Meshes, textures and targets share this counter, which starts at 1, so a handle names one
    // resource and 0 stays free to mean none.
    RenderHandle h = _next++;
    _meshes[h] = indices.size();
    return h;
}

std::size_t NullRenderServer::MeshTriangles(RenderHandle mesh) const {
    auto it = _meshes.find(mesh);
    // The map holds index counts, so 36 indices give 12 triangles.
    return it == _meshes.end() ? 0 : it->second / 3;
}

RenderHandle NullRenderServer::CreateTexture(int width, int height, const std::uint8_t*, TextureFilter) {
    RenderHandle h = _next++;
    _textures[h] = {width, height};
    return h;
}

void NullRenderServer::UpdateTexture(RenderHandle texture, int width, int height, const std::uint8_t*) {
    auto it = _textures.find(texture);
    if (it != _textures.end()) it->second = {width, height};
}

RenderTargetInfo NullRenderServer::CreateRenderTarget(int width, int height, int depthBits) {
    RenderTargetInfo info;
    // The colour texture takes its own handle first: with _next at 5, it gets 5 and the target 6.
    info.colorTexture = CreateTexture(width, height, nullptr, TextureFilter::Linear);
    info.target = _next++;
    _targets[info.target] = {width, height, depthBits, info.colorTexture};
    return info;
}

void NullRenderServer::DestroyRenderTarget(RenderHandle target) {
    auto it = _targets.find(target);
    if (it == _targets.end()) return;
    // The texture handle is read through the iterator, so this must come before the target's own
    // erase.
    _textures.erase(it->second.colorTexture);
    _targets.erase(it);
}

void NullRenderServer::BeginFrame(int, int) {
    _counters = {};
    _passes.clear();
    _passes2D.clear();
}

void NullRenderServer::BeginPass(const PassDesc& pass) {
    _passes.push_back({pass, {}, {}, 0, 0});
}

void NullRenderServer::DrawMesh(const MeshDraw& draw) {
    // A draw before the frame's first pass is neither stored nor counted.
    if (_passes.empty()) return;
    _passes.back().meshes.push_back(draw);
    ++_counters.drawCalls;
    _counters.triangles += draw.indexCount / 3;
}

void NullRenderServer::DrawDynamic(std::span<const DynamicVertex> vertices,
                                   std::span<const std::uint32_t> indices, RenderHandle texture,
                                   BlendMode blend) {
    if (_passes.empty() || indices.empty()) return;
    // The spans only borrow the caller's buffers, so the record copies their contents.
    _passes.back().dynamics.push_back(
        {{vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, texture, blend});
    ++_passes.back().dynamicDraws;
    _passes.back().dynamicTriangles += static_cast<long>(indices.size() / 3);
    ++_counters.drawCalls;
    _counters.triangles += static_cast<long>(indices.size() / 3);
}

void NullRenderServer::Begin2D(int width, int height, RenderHandle target) {
    _passes2D.push_back({width, height, target, {}});
}

void NullRenderServer::DrawQuad2D(const Quad2D& quad) {
    if (_passes2D.empty()) return;
    _passes2D.back().quads.push_back(quad);
    // A quad adds two triangles but no draw call.
    _counters.triangles += 2;
}

std::vector<std::uint8_t> NullRenderServer::ReadPixels(RenderHandle, int& width, int& height) {
    width = height = 0;
    return {};
}

} // namespace engine
