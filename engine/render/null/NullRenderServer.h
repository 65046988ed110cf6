#pragma once
// The headless drawing backend: draws nothing. It keeps its live resources and, once recording is switched
// on (tests that check what a scene would have drawn), the passes, mesh draws, dynamic draws and 2D quads
// of the latest frame. Recording is off by default, so long headless runs (the autoplay player) skip
// building the draw queues altogether.

#include <map>

#include "engine/render/RenderServer.h"

namespace engine {

class NullRenderServer final : public RenderServer {
public:
    struct DynamicRecord {
        std::vector<DynamicVertex> vertices;
        std::vector<std::uint32_t> indices;
        RenderHandle texture = 0;
        BlendMode blend = BlendMode::Alpha;
    };
    struct PassRecord {
        PassDesc desc;
        std::vector<MeshDraw> meshes;
        std::vector<DynamicRecord> dynamics;
        int dynamicDraws = 0;
        long dynamicTriangles = 0;
    };
    struct Pass2DRecord {
        int width = 0, height = 0;
        RenderHandle target = 0;
        std::vector<Quad2D> quads;
    };
    struct TextureRecord {
        int width = 0, height = 0;
    };
    struct TargetRecord {
        int width = 0, height = 0, depthBits = 0;
        RenderHandle colorTexture = 0;
    };

    bool DrawsPixels() const override { return false; }
    bool CollectsDraws() const override { return _recording; }
    /// From the next frame on, the frames' draws are built and kept (on) or skipped (off, the default).
    void SetRecording(bool on) { _recording = on; }

    RenderHandle CreateMesh(std::span<const MeshVertex> vertices,
                            std::span<const std::uint32_t> indices) override;
    void DestroyMesh(RenderHandle mesh) override { _meshes.erase(mesh); }
    RenderHandle CreateTexture(int width, int height, const std::uint8_t* rgba,
                               TextureFilter filter) override;
    void UpdateTexture(RenderHandle texture, int width, int height, const std::uint8_t* rgba) override;
    void DestroyTexture(RenderHandle texture) override { _textures.erase(texture); }
    RenderTargetInfo CreateRenderTarget(int width, int height, int depthBits) override;
    void DestroyRenderTarget(RenderHandle target) override;

    void BeginFrame(int screenWidth, int screenHeight) override;
    void BeginPass(const PassDesc& pass) override;
    void DrawMesh(const MeshDraw& draw) override;
    void DrawDynamic(std::span<const DynamicVertex> vertices, std::span<const std::uint32_t> indices,
                     RenderHandle texture, BlendMode blend) override;
    void EndPass() override {}
    void Begin2D(int width, int height, RenderHandle target) override;
    void DrawQuad2D(const Quad2D& quad) override;
    void SetScissor2D(std::optional<Rect>) override {}
    void End2D() override {}
    void EndFrame() override { ++_framesEnded; }
    std::vector<std::uint8_t> ReadPixels(RenderHandle, int& width, int& height) override;

    // What was asked.
    const std::vector<PassRecord>& Passes() const { return _passes; }
    const std::vector<Pass2DRecord>& Passes2D() const { return _passes2D; }
    int FramesEnded() const { return _framesEnded; }
    std::size_t LiveMeshes() const { return _meshes.size(); }
    std::size_t LiveTextures() const { return _textures.size(); }
    std::size_t LiveTargets() const { return _targets.size(); }
    const std::map<RenderHandle, TargetRecord>& Targets() const { return _targets; }
    /// Triangle count of a live mesh (0 when unknown).
    std::size_t MeshTriangles(RenderHandle mesh) const;

private:
    RenderHandle _next = 1;
    std::map<RenderHandle, std::size_t> _meshes; // handle -> index count
    std::map<RenderHandle, TextureRecord> _textures;
    std::map<RenderHandle, TargetRecord> _targets;
    std::vector<PassRecord> _passes;
    std::vector<Pass2DRecord> _passes2D;
    int _framesEnded = 0;
    bool _recording = false;
};

} // namespace engine
