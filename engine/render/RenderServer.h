#pragma once
// The drawing backend every renderer talks to. Two implementations: NullRenderServer (headless: records
// what was asked, draws nothing) and GlesRenderServer (OpenGL ES 3 on the SDL window or offscreen).
//
// A frame is BeginFrame, then any number of 3D passes (BeginPass ... EndPass, one per camera) and 2D passes
// (Begin2D ... End2D), then EndFrame. Resources (meshes, textures, render targets) are plain handles; 0 is
// "none". Handles belong to the server that made them.
//
// The 2D path, for the interface layer and overlays: Begin2D(width, height, target) sets up a pass in
// screen pixels with the origin at the lower-left corner, y up (the same space as pointer positions and
// Camera::WorldToScreenPoint). DrawQuad2D draws a textured, tinted quad; texture 0 is plain white, so a
// coloured rectangle is a quad with no texture. `grayscale` (0..1) blends the result towards its luminance
// (disabled-looking controls). Quads are drawn in call order with alpha blending and no depth test, so the
// caller sorts back to front. Text is quads too: Font lays a string out as glyph quads over its atlas
// texture (white RGB, coverage in alpha), drawn with the text colour as the tint. SetScissor2D clips later
// quads to a pixel rectangle (masks, scroll views).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace engine {

using RenderHandle = std::uint32_t;

/// Vertex of a mesh: position, normal and texture coordinate in the mesh's own space.
struct MeshVertex {
    Vec3 position{0, 0, 0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0, 0};
};

/// Vertex of geometry built on the CPU each frame (lines, sprites, particles), already in world space.
struct DynamicVertex {
    Vec3 position{0, 0, 0};
    Vec2 uv{0, 0};
    Vec4 color{1, 1, 1, 1};
};

enum class BlendMode { Opaque, Alpha, Additive };
enum class TextureFilter { Linear, Nearest };

/// The scene's light as a pass sees it: one directional light, an ambient term and linear fog.
struct LightingState {
    /// Direction the light travels (world space, unit length).
    Vec3 direction{0.3f, -1.0f, 0.5f};
    Color color = Color::White();
    float intensity = 1.0f;
    Color ambient{0.4f, 0.4f, 0.45f, 1.0f};
    bool fog = false;
    Color fogColor{0.8f, 0.9f, 1.0f, 1.0f};
    float fogStart = 20.0f;
    float fogEnd = 80.0f;
};

struct PassDesc {
    /// 0: the screen; otherwise a render target of this server.
    RenderHandle target = 0;
    int width = 0;
    int height = 0;
    bool clearColor = true;
    bool clearDepth = true;
    Color clear = Color::Black();
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 cameraPosition{0, 0, 0};
    LightingState lighting;
};

struct MeshDraw {
    RenderHandle mesh = 0;
    std::uint32_t indexStart = 0;
    std::uint32_t indexCount = 0;
    Mat4 model{1.0f};
    Color color = Color::White();
    /// 0: plain white.
    RenderHandle texture = 0;
    /// Texture scale (xy) and offset (zw).
    Vec4 textureST{1, 1, 0, 0};
    bool lit = true;
    /// Highlight strength (0: none) and its exponent; lit draws only.
    float specular = 0;
    float shininess = 32;
    BlendMode blend = BlendMode::Opaque;
};

struct Quad2D {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    RenderHandle texture = 0;
    Color color = Color::White();
    float grayscale = 0.0f;
};

struct RenderTargetInfo {
    RenderHandle target = 0;
    /// The colour texture the target renders into, usable as any texture.
    RenderHandle colorTexture = 0;
};

/// Work issued since the last BeginFrame.
struct RenderCounters {
    int drawCalls = 0;
    long triangles = 0;
};

class RenderServer {
public:
    RenderServer();
    virtual ~RenderServer();
    RenderServer(const RenderServer&) = delete;
    RenderServer& operator=(const RenderServer&) = delete;

    /// A number unique to this server in the process, so cached handles can tell which server made them.
    std::uint64_t Serial() const { return _serial; }
    /// The live server with this serial, or null (resources use it to free themselves).
    static RenderServer* FindBySerial(std::uint64_t serial);
    /// False for the null backend: nothing reaches a screen.
    virtual bool DrawsPixels() const = 0;
    /// Whether anyone takes the draws of a frame. When not, the render system builds no draw queues and
    /// sends no passes (cameras, animation, particles and interface layout still run as usual).
    virtual bool CollectsDraws() const { return true; }

    virtual RenderHandle CreateMesh(std::span<const MeshVertex> vertices,
                                    std::span<const std::uint32_t> indices) = 0;
    virtual void DestroyMesh(RenderHandle mesh) = 0;
    /// `rgba` holds width*height*4 bytes, rows from the top; null leaves the texture undefined.
    virtual RenderHandle CreateTexture(int width, int height, const std::uint8_t* rgba,
                                       TextureFilter filter) = 0;
    virtual void UpdateTexture(RenderHandle texture, int width, int height, const std::uint8_t* rgba) = 0;
    virtual void DestroyTexture(RenderHandle texture) = 0;
    /// A colour target with a depth buffer of `depthBits` (0, 16 or 24).
    virtual RenderTargetInfo CreateRenderTarget(int width, int height, int depthBits) = 0;
    virtual void DestroyRenderTarget(RenderHandle target) = 0;

    virtual void BeginFrame(int screenWidth, int screenHeight) = 0;
    virtual void BeginPass(const PassDesc& pass) = 0;
    virtual void DrawMesh(const MeshDraw& draw) = 0;
    /// Triangles in world space with vertex colours, through the current pass's camera.
    virtual void DrawDynamic(std::span<const DynamicVertex> vertices, std::span<const std::uint32_t> indices,
                             RenderHandle texture, BlendMode blend) = 0;
    virtual void EndPass() = 0;

    virtual void Begin2D(int width, int height, RenderHandle target = 0) = 0;
    virtual void DrawQuad2D(const Quad2D& quad) = 0;
    /// Clip later quads of this 2D pass to `rect` (pixels, lower-left origin); nullopt clips nothing.
    virtual void SetScissor2D(std::optional<Rect> rect) = 0;
    virtual void End2D() = 0;
    virtual void EndFrame() = 0;

    /// The pixels of the screen (target 0) or of a render target as RGBA rows from the top; empty when the
    /// backend keeps no pixels.
    virtual std::vector<std::uint8_t> ReadPixels(RenderHandle target, int& width, int& height) = 0;

    const RenderCounters& Counters() const { return _counters; }

protected:
    RenderCounters _counters;

private:
    std::uint64_t _serial;
};

} // namespace engine
