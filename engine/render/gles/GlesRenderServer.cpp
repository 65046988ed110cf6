/*
 * Turns drawing calls into OpenGL ES 3 commands, with one shader program each for lit meshes,
 * world-space dynamic triangles and batched 2D quads. Meshes, textures and render targets live in
 * slot tables, and a handle is the index into its table, with 0 meaning none. A frame runs from
 * BeginFrame through passes (BeginPass to EndPass) and 2D sections (Begin2D to End2D) to EndFrame,
 * which resolves the screen. The bound program, texture, vertex array and blend mode are cached to
 * skip repeated GL calls, so code that changes one of them must keep its cached value in step. The
 * GL context must be current from construction to destruction.
 */
#include "engine/render/gles/GlesRenderServer.h"

#include "engine/render/gles/LitShader.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Vertices arrive in world space, so there is no model matrix and the input position also serves
// the fog distance.
const char* kDynVs = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPos;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Fog fades by distance from the camera: with a start of 10 and an end of 30, a fragment at 15
// keeps (30 - 15) / 20 = 75% of its colour. The lower bound of 1e-4 avoids dividing by zero when
// start and end are equal. Alpha is left alone, so fog never makes a transparent texel visible.
const char* kDynFs = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTex;
uniform vec4 uFogColor;
uniform vec3 uFogRange;
uniform vec3 uCamPos;
out vec4 oColor;
void main() {
    vec4 c = texture(uTex, vUv) * vColor;
    if (uFogRange.z > 0.5) {
        float d = distance(vWorld, uCamPos);
        float f = clamp((uFogRange.y - d) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
        c.rgb = mix(uFogColor.rgb, c.rgb, f);
    }
    oColor = c;
}
)";

// Positions are pixels from the lower-left corner: on a screen 800 wide, x = 0, 400 and 800 become
// -1, 0 and 1 in clip space.
const char* kUiVs = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aGray;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out float vGray;
void main() {
    vUv = aUv;
    vColor = aColor;
    vGray = aGray;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A gray value of 0 keeps the colour and 1 replaces it with its weighted brightness, so pure red
// turns into a gray of 0.299. Values between mix the two; alpha does not change.
const char* kUiFs = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in float vGray;
uniform sampler2D uTex;
out vec4 oColor;
void main() {
    vec4 c = texture(uTex, vUv) * vColor;
    float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(g), clamp(vGray, 0.0, 1.0));
    oColor = c;
}
)";

// Returns 0 after logging the compiler's message, which BuildProgram takes as failure; GL never
// gives a valid shader the name 0.
unsigned Compile(GLenum type, const char* src, const char* name) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(std::string("Shader ") + name + " did not compile: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Our textures keep rows from the top; GL wants the bottom row first, so uv (0, 0) is the lower-left
// corner everywhere, render targets included.
std::vector<std::uint8_t> FlipRows(const std::uint8_t* rgba, int width, int height) {
    // Row y moves to height - 1 - y. Flipping twice restores the image, so the same function
    // serves uploads and ReadPixels.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4);
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(out.data() + row * (height - 1 - y), rgba + row * y, row);
    return out;
}

constexpr int kMaxQuads = 8192; // 32768 vertices: within 16-bit indices

// Reuses the first free slot from index 1 on, or appends one. The table must already hold an entry
// at index 0, or the first handle would be 0, which means none. The caller marks the slot used
// before the next allocation. Appending can move the slots, so a reference into a table does not
// survive another allocation in it, and a handle kept after its resource is destroyed may later
// name a different one.
template <class Slot>
RenderHandle AllocSlot(std::vector<Slot>& slots) {
    for (std::size_t i = 1; i < slots.size(); ++i)
        if (!slots[i].used) return static_cast<RenderHandle>(i);
    slots.emplace_back();
    return static_cast<RenderHandle>(slots.size() - 1);
}

} // namespace

GlesRenderServer::GlesRenderServer() {
    // The chain stops at the first program that fails, so _ok is true only when all three were
    // built.
    _ok = BuildProgram(_lit, LitShader::kVertex, LitShader::kFragment, "lit") &&
          BuildProgram(_dynamic, kDynVs, kDynFs, "dynamic") && BuildProgram(_ui, kUiVs, kUiFs, "interface");

    // TextureId falls back to this texel for handle 0 and for freed handles. Sampling it
    // multiplies by one, so such draws show their plain colour.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenVertexArrays(1, &_dynVao);
    glGenBuffers(1, &_dynVbo);
    glGenBuffers(1, &_dynIbo);
    // A vertex array remembers its attribute pointers, the vertex buffer each one was set up with,
    // and its index buffer. The general GL_ARRAY_BUFFER binding is not part of it, which is why
    // the draw methods bind that buffer again before uploading.
    glBindVertexArray(_dynVao);
    glBindBuffer(GL_ARRAY_BUFFER, _dynVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _dynIbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DynamicVertex),
                          reinterpret_cast<void*>(offsetof(DynamicVertex, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(DynamicVertex),
                          reinterpret_cast<void*>(offsetof(DynamicVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(DynamicVertex),
                          reinterpret_cast<void*>(offsetof(DynamicVertex, color)));

    glGenVertexArrays(1, &_uiVao);
    glGenBuffers(1, &_uiVbo);
    glGenBuffers(1, &_uiIbo);
    glBindVertexArray(_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _uiIbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, gray)));
    // Quads share one index pattern; a batch holds at most kMaxQuads quads.
    std::vector<std::uint16_t> idx;
    idx.reserve(6 * kMaxQuads);
    // Quad q uses vertices 4q to 4q + 3 as two triangles: quad 1 gives 4, 5, 6 and 4, 6, 7. The
    // last quad ends at vertex 8191 * 4 + 3 = 32767.
    for (int q = 0; q < kMaxQuads; ++q) {
        std::uint16_t b = static_cast<std::uint16_t>(q * 4);
        idx.insert(idx.end(), {b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b + 2), b,
                               static_cast<std::uint16_t>(b + 2), static_cast<std::uint16_t>(b + 3)});
    }
    // This fills _uiIbo because _uiVao is still bound, so it has to come before the unbinding
    // below.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 2), idx.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
}

GlesRenderServer::~GlesRenderServer() {
    // Destroying a target also frees its colour texture, so the texture loop further down only
    // meets textures that are not attached to a target.
    for (std::size_t i = 1; i < _targetSlots.size(); ++i)
        if (_targetSlots[i].used) DestroyRenderTarget(static_cast<RenderHandle>(i));
    for (std::size_t i = 1; i < _meshSlots.size(); ++i)
        if (_meshSlots[i].used) DestroyMesh(static_cast<RenderHandle>(i));
    for (std::size_t i = 1; i < _textureSlots.size(); ++i)
        if (_textureSlots[i].used) DestroyTexture(static_cast<RenderHandle>(i));
    glDeleteTextures(1, &_white);
    glDeleteVertexArrays(1, &_dynVao);
    glDeleteBuffers(1, &_dynVbo);
    glDeleteBuffers(1, &_dynIbo);
    glDeleteVertexArrays(1, &_uiVao);
    glDeleteBuffers(1, &_uiVbo);
    glDeleteBuffers(1, &_uiIbo);
    for (Program* p : {&_lit, &_dynamic, &_ui})
        if (p->id) glDeleteProgram(p->id);
}

bool GlesRenderServer::BuildProgram(Program& p, const char* vs, const char* fs, const char* name) {
    unsigned v = Compile(GL_VERTEX_SHADER, vs, name);
    unsigned f = Compile(GL_FRAGMENT_SHADER, fs, name);
    if (!v || !f) return false;
    p.id = glCreateProgram();
    glAttachShader(p.id, v);
    glAttachShader(p.id, f);
    glLinkProgram(p.id);
    // Attached shaders are only marked for deletion here; GL keeps them until the program itself
    // is deleted.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
        Log::Error(std::string("Shader program ") + name + " did not link: " + log);
        return false;
    }
    // A name the program does not use gives location -1, and GL ignores writes to it. That lets
    // one Program struct and one SetPassUniforms serve shaders with different uniforms.
    auto loc = [&](const char* u) { return glGetUniformLocation(p.id, u); };
    p.viewProj = loc("uViewProj");
    p.model = loc("uModel");
    p.color = loc("uColor");
    p.texST = loc("uTexST");
    p.lit = loc("uLit");
    p.lightDir = loc("uLightDir");
    p.lightColor = loc("uLightColor");
    p.ambient = loc("uAmbient");
    p.specular = loc("uSpecular");
    p.fogColor = loc("uFogColor");
    p.fogRange = loc("uFogRange");
    p.camPos = loc("uCamPos");
    p.tex = loc("uTex");
    p.screen = loc("uScreen");
    // glUniform1i writes to the program in use, so it must be made current first. Texture unit 0
    // is the one BindTexture binds to.
    glUseProgram(p.id);
    glUniform1i(p.tex, 0);
    return true;
}

unsigned GlesRenderServer::TextureId(RenderHandle h) const {
    if (h == 0 || h >= _textureSlots.size() || !_textureSlots[h].used) return _white;
    return _textureSlots[h].id;
}

RenderHandle GlesRenderServer::CreateMesh(std::span<const MeshVertex> vertices,
                                          std::span<const std::uint32_t> indices) {
    RenderHandle h = AllocSlot(_meshSlots);
    // Index counts sit in a table parallel to the slots and have to grow with it; DrawMesh reads
    // them when a draw gives no count of its own.
    if (_meshIndexCounts.size() < _meshSlots.size()) _meshIndexCounts.resize(_meshSlots.size(), 0);
    MeshSlot& m = _meshSlots[h];
    m.used = true;
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindVertexArray(m.vao);
    // The new mesh's vertex array stays bound after this call, so the cache must say so, or the
    // next DrawMesh could skip a bind it needs.
    _currentVao = m.vao;
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    _meshIndexCounts[h] = static_cast<std::uint32_t>(indices.size());
    return h;
}

void GlesRenderServer::DestroyMesh(RenderHandle mesh) {
    if (mesh == 0 || mesh >= _meshSlots.size() || !_meshSlots[mesh].used) return;
    MeshSlot& m = _meshSlots[mesh];
    // Deleting the bound vertex array resets GL's binding to 0, and GL may give its name to the
    // next mesh. With a stale cache, DrawMesh would then take that new array as already bound.
    if (_currentVao == m.vao) {
        glBindVertexArray(0);
        _currentVao = 0;
    }
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    m = {};
}

RenderHandle GlesRenderServer::CreateTexture(int width, int height, const std::uint8_t* rgba,
                                             TextureFilter filter) {
    RenderHandle h = AllocSlot(_textureSlots);
    TextureSlot& t = _textureSlots[h];
    t.used = true;
    t.width = width;
    t.height = height;
    glGenTextures(1, &t.id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t.id);
    // The texture stays bound on return, and CreateRenderTarget relies on this to change its wrap
    // mode.
    _currentTexture = t.id;
    std::vector<std::uint8_t> flipped;
    // Null pixels reserve storage with undefined contents, as a render target needs.
    if (rgba) flipped = FlipRows(rgba, width, height);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba ? flipped.data() : nullptr);
    GLint f = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    // Only level 0 is uploaded, so the minifying filter must be one without mipmaps; GL's default
    // would leave the texture incomplete and it would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return h;
}

void GlesRenderServer::UpdateTexture(RenderHandle texture, int width, int height, const std::uint8_t* rgba) {
    if (texture == 0 || texture >= _textureSlots.size() || !_textureSlots[texture].used || !rgba) return;
    TextureSlot& t = _textureSlots[texture];
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t.id);
    _currentTexture = t.id;
    auto flipped = FlipRows(rgba, width, height);
    // An equal size overwrites the existing storage. Another size allocates new storage under the
    // same GL name, so the handle, filter and wrap mode stay valid.
    if (width == t.width && height == t.height) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
        t.width = width;
        t.height = height;
    }
}

void GlesRenderServer::DestroyTexture(RenderHandle texture) {
    if (texture == 0 || texture >= _textureSlots.size() || !_textureSlots[texture].used) return;
    TextureSlot& t = _textureSlots[texture];
    // The value ~0u marks the binding as unknown, so the next BindTexture binds afresh even if GL
    // gives the freed name to a new texture.
    if (_currentTexture == t.id) _currentTexture = ~0u;
    glDeleteTextures(1, &t.id);
    t = {};
}

RenderTargetInfo GlesRenderServer::CreateRenderTarget(int width, int height, int depthBits) {
    RenderTargetInfo info;
    // A target may be made lazily in the middle of a pass (an image showing a preview not drawn yet): keep
    // whatever framebuffer is bound.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    info.colorTexture = CreateTexture(width, height, nullptr, TextureFilter::Linear);
    // CreateTexture has left the colour texture bound with repeating wrap. Clamping stops linear
    // filtering at one edge from blending in the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    RenderHandle h = AllocSlot(_targetSlots);
    TargetSlot& t = _targetSlots[h];
    t.used = true;
    t.width = width;
    t.height = height;
    t.colorTexture = info.colorTexture;
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, TextureId(info.colorTexture),
                           0);
    // Zero bits leave the target without a depth buffer, so depth tests pass there; 16 picks the
    // 16-bit format and 24 the 24-bit one.
    if (depthBits > 0) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                              width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("Render target " + std::to_string(width) + "x" + std::to_string(height) +
                   " is incomplete");
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    info.target = h;
    return info;
}

void GlesRenderServer::DestroyRenderTarget(RenderHandle target) {
    if (target == 0 || target >= _targetSlots.size() || !_targetSlots[target].used) return;
    TargetSlot& t = _targetSlots[target];
    glDeleteFramebuffers(1, &t.fbo);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    // The target owns its colour texture. A caller that frees that handle again later could hit a
    // texture that has since taken the slot.
    DestroyTexture(t.colorTexture);
    t = {};
}

void GlesRenderServer::BeginFrame(int screenWidth, int screenHeight) {
    // The counters cover one frame. The size kept here is what the screen framebuffer and
    // ReadPixels use until the next BeginFrame.
    _counters = {};
    _screenWidth = screenWidth;
    _screenHeight = screenHeight;
}

// Target 0 is the screen, whose framebuffer takes the size given to BeginFrame, or the caller's
// when none is known yet. The viewport takes the caller's size either way.
void GlesRenderServer::BindFramebuffer(RenderHandle target, int width, int height) {
    unsigned fbo = 0;
    if (target != 0 && target < _targetSlots.size() && _targetSlots[target].used)
        fbo = _targetSlots[target].fbo;
    else if (target == 0)
        fbo = _screen.FramebufferFor(_screenWidth > 0 ? _screenWidth : width,
                                     _screenHeight > 0 ? _screenHeight : height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, width, height);
}

void GlesRenderServer::BeginPass(const PassDesc& pass) {
    _pass = pass;
    _viewProj = pass.projection * pass.view;
    BindFramebuffer(pass.target, pass.width, pass.height);
    // glClear obeys the scissor rectangle, so a leftover one would clear only part of the target.
    glDisable(GL_SCISSOR_TEST);
    GLbitfield clear = 0;
    if (pass.clearColor) {
        glClearColor(pass.clear.r, pass.clear.g, pass.clear.b, pass.clear.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (pass.clearDepth) {
        // A depth clear does nothing while depth writes are off, and a blended draw turns them
        // off.
        glDepthMask(GL_TRUE);
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    if (clear) glClear(clear);
    glEnable(GL_DEPTH_TEST);
    // With LEQUAL, a surface drawn again at the same depth still shows.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    // No blend mode is -1, so SetBlend below sends its GL state even if the mode has not changed.
    // The depth mask may just have been set outside the cache.
    _currentBlend = -1;
    SetBlend(BlendMode::Opaque);
    // Uniforms belong to a program and outlast the pass, so each program needs the new camera and
    // light values. The flags delay that to its first draw, and a program not used in the pass
    // costs nothing.
    _litPassDirty = _dynPassDirty = true;
    _currentProgram = 0;
}

void GlesRenderServer::UseProgram(const Program& p) {
    if (_currentProgram != p.id) {
        glUseProgram(p.id);
        _currentProgram = p.id;
    }
}

// The program must already be in use, as glUniform calls act on the current one; both callers run
// UseProgram first.
void GlesRenderServer::SetPassUniforms(Program& p) {
    const LightingState& l = _pass.lighting;
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(_viewProj));
    // Normalising a zero vector would give NaN, so an unset direction becomes straight down.
    Vec3 dir = glm::length(l.direction) > 0 ? glm::normalize(l.direction) : Vec3(0, -1, 0);
    glUniform3f(p.lightDir, dir.x, dir.y, dir.z);
    glUniform3f(p.lightColor, l.color.r * l.intensity, l.color.g * l.intensity, l.color.b * l.intensity);
    glUniform3f(p.ambient, l.ambient.r, l.ambient.g, l.ambient.b);
    glUniform4f(p.fogColor, l.fogColor.r, l.fogColor.g, l.fogColor.b, 1.0f);
    // The third component is the fog switch the shader compares with 0.5.
    glUniform3f(p.fogRange, l.fogStart, l.fogEnd, l.fog ? 1.0f : 0.0f);
    glUniform3f(p.camPos, _pass.cameraPosition.x, _pass.cameraPosition.y, _pass.cameraPosition.z);
}

void GlesRenderServer::BindTexture(RenderHandle texture) {
    // The cache holds GL names rather than handles, so different handles that fall back to the
    // white texture share one bind.
    unsigned id = TextureId(texture);
    if (id != _currentTexture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, id);
        _currentTexture = id;
    }
}

// The mode also decides depth writes. Opaque draws write depth; blended ones are tested against it
// but do not write, so they cannot hide something drawn later behind them.
void GlesRenderServer::SetBlend(BlendMode blend) {
    int b = static_cast<int>(blend);
    if (b == _currentBlend) return;
    _currentBlend = b;
    switch (blend) {
    case BlendMode::Opaque:
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        break;
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // Alpha has factors of its own so that coverage adds up in the target: 0.5 over 0.5 gives
        // 0.5 + 0.5 * 0.5 = 0.75. The colour factors applied to alpha would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        break;
    case BlendMode::Additive:
        glEnable(GL_BLEND);
        // Adds the colour scaled by its alpha without dimming what is there, so the order of
        // additive draws among themselves does not matter.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glDepthMask(GL_FALSE);
        break;
    }
}

void GlesRenderServer::DrawMesh(const MeshDraw& d) {
    if (d.mesh == 0 || d.mesh >= _meshSlots.size() || !_meshSlots[d.mesh].used) return;
    UseProgram(_lit);
    if (_litPassDirty) {
        SetPassUniforms(_lit);
        _litPassDirty = false;
    }
    SetBlend(d.blend);
    BindTexture(d.texture);
    const MeshSlot& m = _meshSlots[d.mesh];
    if (_currentVao != m.vao) {
        glBindVertexArray(m.vao);
        _currentVao = m.vao;
    }
    glUniformMatrix4fv(_lit.model, 1, GL_FALSE, glm::value_ptr(d.model));
    glUniform4f(_lit.color, d.color.r, d.color.g, d.color.b, d.color.a);
    glUniform4f(_lit.texST, d.textureST.x, d.textureST.y, d.textureST.z, d.textureST.w);
    glUniform1f(_lit.lit, d.lit ? 1.0f : 0.0f);
    glUniform2f(_lit.specular, d.specular, d.shininess);
    // A count of 0 means the rest of the mesh: with 36 indices and a start of 12, 24 are drawn.
    // The start must not exceed the mesh's count, because the subtraction is unsigned.
    std::uint32_t count = d.indexCount ? d.indexCount : _meshIndexCounts[d.mesh] - d.indexStart;
    // GL takes the start as a byte offset, four bytes per 32-bit index, so a start of 12 becomes
    // 48.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(d.indexStart) * 4));
    ++_counters.drawCalls;
    _counters.triangles += count / 3;
}

void GlesRenderServer::DrawDynamic(std::span<const DynamicVertex> vertices,
                                   std::span<const std::uint32_t> indices, RenderHandle texture,
                                   BlendMode blend) {
    if (vertices.empty() || indices.empty()) return;
    UseProgram(_dynamic);
    if (_dynPassDirty) {
        SetPassUniforms(_dynamic);
        _dynPassDirty = false;
    }
    SetBlend(blend);
    BindTexture(texture);
    glBindVertexArray(_dynVao);
    _currentVao = _dynVao;
    glBindBuffer(GL_ARRAY_BUFFER, _dynVbo);
    // glBufferData copies the caller's arrays before it returns, so they may be temporary.
    // Replacing the whole storage also lets the driver keep the old data for draws still in
    // flight. The index upload below reaches _dynIbo through the bound vertex array.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++_counters.drawCalls;
    _counters.triangles += static_cast<long>(indices.size() / 3);
}

void GlesRenderServer::EndPass() {
    // Leaves blending off and depth writes on, whatever mode the last draw used.
    SetBlend(BlendMode::Opaque);
}

void GlesRenderServer::Begin2D(int width, int height, RenderHandle target) {
    // The shader divides by this size, so it is kept at 1 or more.
    _width2D = width > 0 ? width : 1;
    _height2D = height > 0 ? height : 1;
    BindFramebuffer(target, _width2D, _height2D);
    // Without a depth test, later quads cover earlier ones, so the order of the DrawQuad2D calls
    // is the paint order.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    _currentBlend = -1;
    SetBlend(BlendMode::Alpha);
    UseProgram(_ui);
    glUniform2f(_ui.screen, static_cast<float>(_width2D), static_cast<float>(_height2D));
    glBindVertexArray(_uiVao);
    _currentVao = _uiVao;
    _quadVerts.clear();
    _quadTexture = 0;
}

void GlesRenderServer::DrawQuad2D(const Quad2D& q) {
    // A batch has one texture and a fixed capacity. Flushing whenever the texture changes keeps
    // the paint order: quads with textures A, A, B, A make three draws. It must happen before
    // _quadTexture is replaced, since Flush2D binds that one for the waiting quads.
    if (!_quadVerts.empty() && (q.texture != _quadTexture || _quadVerts.size() >= 4 * kMaxQuads)) Flush2D();
    _quadTexture = q.texture;
    Vec4 c = q.color.ToVec4();
    // The corners go lower-left, lower-right, upper-right, upper-left, the order the shared index
    // pattern expects.
    _quadVerts.push_back({{q.min.x, q.min.y}, {q.uvMin.x, q.uvMin.y}, c, q.grayscale});
    _quadVerts.push_back({{q.max.x, q.min.y}, {q.uvMax.x, q.uvMin.y}, c, q.grayscale});
    _quadVerts.push_back({{q.max.x, q.max.y}, {q.uvMax.x, q.uvMax.y}, c, q.grayscale});
    _quadVerts.push_back({{q.min.x, q.max.y}, {q.uvMin.x, q.uvMax.y}, c, q.grayscale});
}

void GlesRenderServer::Flush2D() {
    if (_quadVerts.empty()) return;
    UseProgram(_ui);
    BindTexture(_quadTexture);
    // Creating a mesh between two quads leaves another vertex array bound, so it is checked again
    // at the draw.
    if (_currentVao != _uiVao) {
        glBindVertexArray(_uiVao);
        _currentVao = _uiVao;
    }
    glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_quadVerts.size() * sizeof(Vertex2D)),
                 _quadVerts.data(), GL_STREAM_DRAW);
    GLsizei quads = static_cast<GLsizei>(_quadVerts.size() / 4);
    // Each batch reads the shared indices from the start; three quads use the first 18.
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr);
    ++_counters.drawCalls;
    _counters.triangles += quads * 2;
    _quadVerts.clear();
}

void GlesRenderServer::SetScissor2D(std::optional<Rect> rect) {
    // The scissor applies when GL draws, not when a quad is queued, so waiting quads must go out
    // under the old rectangle.
    Flush2D();
    if (!rect) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // The rectangle is in pixels from the lower-left, and fractions are cut off. GL rejects
    // negative sizes, so they become 0, which clips everything.
    glScissor(static_cast<GLint>(rect->x), static_cast<GLint>(rect->y),
              static_cast<GLsizei>(std::max(0.0f, rect->width)),
              static_cast<GLsizei>(std::max(0.0f, rect->height)));
}

void GlesRenderServer::End2D() {
    // The last batch goes out before the scissor is turned off, or it would lose its clipping.
    Flush2D();
    glDisable(GL_SCISSOR_TEST);
    SetBlend(BlendMode::Opaque);
}

void GlesRenderServer::EndFrame() {
    _screen.Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> GlesRenderServer::ReadPixels(RenderHandle target, int& width, int& height) {
    width = _screenWidth;
    height = _screenHeight;
    if (target != 0) {
        // A handle without a live target yields an empty result and a size of 0 by 0.
        if (target >= _targetSlots.size() || !_targetSlots[target].used) {
            width = height = 0;
            return {};
        }
        width = _targetSlots[target].width;
        height = _targetSlots[target].height;
    }
    if (width <= 0 || height <= 0) return {};
    if (target == 0) {
        // The window's pixels are the resolved ones: whatever was drawn since the frame's end first.
        _screen.Resolve();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        BindFramebuffer(target, width, height);
    }
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // Framebuffer 0 stays bound afterwards, so a call in the middle of a pass would send the
    // remaining draws there; read between passes.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return FlipRows(raw.data(), width, height);
}

} // namespace engine
