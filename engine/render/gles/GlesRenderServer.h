#pragma once
// The OpenGL ES 3 drawing backend. It needs a current GLES 3 context (the SDL window makes one, on screen
// or offscreen) for its whole life; the same code serves desktop Mesa and Android.
//
// Draws are issued as they arrive, with redundant state changes (program, mesh, texture, blending)
// filtered out; 2D quads are batched until the texture or the scissor changes.

#include <string>
#include <vector>

#include "engine/render/RenderServer.h"
#include "engine/render/gles/MultisampleScreen.h"

namespace engine {

class GlesRenderServer final : public RenderServer {
public:
    GlesRenderServer();
    ~GlesRenderServer() override;

    /// False (with the reason in the log) when the shaders did not build: the context is unusable.
    bool Ok() const { return _ok; }
    bool DrawsPixels() const override { return true; }
    /// Samples a pixel of what the screen's passes draw into (0 before the first or without multisampling).
    int ScreenSamples() const { return _screen.Samples(); }

    RenderHandle CreateMesh(std::span<const MeshVertex> vertices,
                            std::span<const std::uint32_t> indices) override;
    void DestroyMesh(RenderHandle mesh) override;
    RenderHandle CreateTexture(int width, int height, const std::uint8_t* rgba,
                               TextureFilter filter) override;
    void UpdateTexture(RenderHandle texture, int width, int height, const std::uint8_t* rgba) override;
    void DestroyTexture(RenderHandle texture) override;
    RenderTargetInfo CreateRenderTarget(int width, int height, int depthBits) override;
    void DestroyRenderTarget(RenderHandle target) override;

    void BeginFrame(int screenWidth, int screenHeight) override;
    void BeginPass(const PassDesc& pass) override;
    void DrawMesh(const MeshDraw& draw) override;
    void DrawDynamic(std::span<const DynamicVertex> vertices, std::span<const std::uint32_t> indices,
                     RenderHandle texture, BlendMode blend) override;
    void EndPass() override;
    void Begin2D(int width, int height, RenderHandle target) override;
    void DrawQuad2D(const Quad2D& quad) override;
    void SetScissor2D(std::optional<Rect> rect) override;
    void End2D() override;
    void EndFrame() override;
    std::vector<std::uint8_t> ReadPixels(RenderHandle target, int& width, int& height) override;

private:
    struct MeshSlot {
        unsigned vao = 0, vbo = 0, ibo = 0;
        bool used = false;
    };
    struct TextureSlot {
        unsigned id = 0;
        int width = 0, height = 0;
        bool used = false;
    };
    struct TargetSlot {
        unsigned fbo = 0, depth = 0;
        RenderHandle colorTexture = 0;
        int width = 0, height = 0;
        bool used = false;
    };
    struct Program {
        unsigned id = 0;
        int viewProj = -1, model = -1, color = -1, texST = -1, lit = -1, lightDir = -1, lightColor = -1,
            ambient = -1, specular = -1, fogColor = -1, fogRange = -1, camPos = -1, tex = -1, screen = -1;
    };
    struct Vertex2D {
        Vec2 position;
        Vec2 uv;
        Vec4 color;
        float gray;
    };

    bool BuildProgram(Program& p, const char* vs, const char* fs, const char* name);
    void UseProgram(const Program& p);
    void SetPassUniforms(Program& p);
    void BindTexture(RenderHandle texture);
    void SetBlend(BlendMode blend);
    void BindFramebuffer(RenderHandle target, int width, int height);
    void Flush2D();
    unsigned TextureId(RenderHandle h) const;

    bool _ok = false;
    MultisampleScreen _screen;
    Program _lit, _dynamic, _ui;
    std::vector<MeshSlot> _meshSlots{1};
    std::vector<TextureSlot> _textureSlots{1};
    std::vector<TargetSlot> _targetSlots{1};
    std::vector<std::uint32_t> _meshIndexCounts{0};
    unsigned _white = 0;
    unsigned _dynVao = 0, _dynVbo = 0, _dynIbo = 0;
    unsigned _uiVao = 0, _uiVbo = 0, _uiIbo = 0;

    // Current state (to skip redundant changes).
    PassDesc _pass;
    Mat4 _viewProj{1.0f};
    unsigned _currentProgram = 0;
    unsigned _currentVao = 0;
    unsigned _currentTexture = ~0u;
    int _currentBlend = -1;
    bool _litPassDirty = true, _dynPassDirty = true;
    int _screenWidth = 0, _screenHeight = 0;

    std::vector<Vertex2D> _quadVerts;
    RenderHandle _quadTexture = 0;
    int _width2D = 0, _height2D = 0;
};

} // namespace engine
