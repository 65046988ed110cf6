// One frame of 1,000 lit renderers drawn through the render system and its GLES server, against a
// hand-written GL loop drawing the same meshes with the same uniforms, both offscreen in one run.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <glm/gtc/type_ptr.hpp>
#include <memory>

#include "bench/RatioReporter.h"
#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gles/LitShader.h"
#include "engine/render/gles/MultisampleScreen.h"
#include "engine/sdl/SdlPlatform.h"

namespace {

// Builds one scene twice, as engine objects and as a flat list of GL draws, and times a frame of
// each. World's constructor opens the platform, fills the scene, then derives the raw side from
// it: Link makes the program, Upload the buffers, and each renderer's matrix and colour become a
// RawDraw. Both benchmarks share that World through TheWorld; if the platform does not open, ok
// stays false and both skip. main releases the screen and then the app once the benchmarks have
// run.
constexpr int kRenderers = 1000;

struct RawMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
};
// The mesh points into World::raw, so that World must stay where it was built. The matrix and
// colour are taken once: moving an object later would not change the raw frame.
struct RawDraw {
    const RawMesh* mesh;
    engine::Mat4 model;
    engine::Color color;
};

struct World {
    std::unique_ptr<engine::App> app;
    bool ok = false;
    GLuint program = 0, white = 0;
    GLint uViewProj, uModel, uColor, uTexST, uLit, uLightDir, uLightColor, uAmbient, uSpecular, uFogColor,
        uFogRange, uCamPos;
    RawMesh raw[3];
    std::vector<RawDraw> draws;
    engine::Mat4 viewProj;
    engine::Vec3 camPos;
    // The server draws the screen multisampled and resolves it; the hand-written side does the same.
    std::unique_ptr<engine::MultisampleScreen> screen = std::make_unique<engine::MultisampleScreen>();

    World() {
        engine::AppOptions o;
        o.headless = true; // the window is opened by hand below, not by the installers
        o.seed = 1;
        app = std::make_unique<engine::App>(o);
        std::string error;
        auto& platform = app->GetRuntime().GetOrAddSubsystem<engine::SdlPlatform>();
        // Given fresh options rather than o, so the headless setting above does not reach the
        // platform.
        if (!platform.Open(engine::AppOptions{}, &error)) {
            std::fprintf(stderr, "bench_render: %s\n", error.c_str());
            return;
        }
        engine::SceneRegistry::Register("Bench/Render", [](engine::Scene&) {});
        engine::SceneManager::LoadSceneImmediate("Bench/Render");
        auto& camObj = engine::SceneObject::Create("camera");
        camObj.GetTransform().SetPosition({0, 25, -40});
        camObj.GetTransform().LookAt({0, 0, 10});
        auto& cam = camObj.AddComponent<engine::Camera>();
        auto& sun = engine::SceneObject::Create("sun");
        // RawFrame repeats these angles and the intensity below as constants; change them
        // together, or the two sides light the meshes differently.
        sun.GetTransform().SetEulerAngles({50, -30, 0});
        auto& light = sun.AddComponent<engine::Light>();
        light.intensity = 0.9f;

        std::shared_ptr<engine::Mesh> meshes[3] = {
            engine::Primitives::Get(engine::PrimitiveType::Sphere, engine::Shading::Flat),
            engine::Primitives::Get(engine::PrimitiveType::Box, engine::Shading::Flat),
            engine::Primitives::Get(engine::PrimitiveType::Cylinder, engine::Shading::Flat)};
        std::vector<std::shared_ptr<engine::Material>> mats;
        for (int i = 0; i < 8; ++i)
            mats.push_back(engine::Material::Lit(engine::Color(0.2f + 0.1f * i, 0.9f - 0.1f * i, 0.5f)));
        for (int i = 0; i < kRenderers; ++i) {
            auto& o2 = engine::SceneObject::Create("r");
            // Forty to a row and 25 rows: i = 85 gives column 5 and row 2, so x = -22.5 and z = 3.
            // The integer division picks the row and must not become a float one.
            o2.GetTransform().SetPosition({(i % 40) * 1.5f - 30, 0.5f, (i / 40) * 1.5f});
            o2.GetTransform().SetEulerAngles({0, i * 7.0f, 0});
            // With 3 meshes and 8 materials the pairing repeats after 24 renderers. The draw list
            // below has to use the same two remainders.
            o2.AddComponent<engine::MeshRenderer>(meshes[i % 3], mats[i % mats.size()]);
        }

        // The hand-written side: its own program, buffers and uniform values, identical to what the layer
        // sends.
        program = Link();
        glGenTextures(1, &white);
        glBindTexture(GL_TEXTURE_2D, white);
        const std::uint8_t px[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        for (int m = 0; m < 3; ++m)
            raw[m] = Upload(*meshes[m]);
        for (int i = 0; i < kRenderers; ++i) {
            // Roots 0 and 1 are the camera and the sun, as the scene's builder adds nothing, so
            // renderer i is root i + 2: the first is root 2, the last root 1001. Another root
            // created before the renderers would give the draws the wrong matrices.
            engine::Transform& t = engine::SceneManager::GetActiveScene()
                                       .Roots()[static_cast<std::size_t>(i + 2)]
                                       ->GetTransform();
            draws.push_back({&raw[i % 3], t.LocalToWorldMatrix(), mats[i % mats.size()]->GetColor()});
        }
        viewProj = cam.ProjectionMatrix() * cam.WorldToCameraMatrix();
        camPos = camObj.GetTransform().Position();
        ok = true;
    }

    GLuint Link() {
        auto sh = [](GLenum type, const char* src) {
            GLuint s = glCreateShader(type);
            glShaderSource(s, 1, &src, nullptr);
            glCompileShader(s);
            return s;
        };
        GLuint p = glCreateProgram();
        glAttachShader(p, sh(GL_VERTEX_SHADER, engine::LitShader::kVertex));
        glAttachShader(p, sh(GL_FRAGMENT_SHADER, engine::LitShader::kFragment));
        glLinkProgram(p);
        // Locations exist only after linking. A name the program does not use gives -1, which the
        // glUniform calls ignore.
        auto loc = [&](const char* n) { return glGetUniformLocation(p, n); };
        uViewProj = loc("uViewProj");
        uModel = loc("uModel");
        uColor = loc("uColor");
        uTexST = loc("uTexST");
        uLit = loc("uLit");
        uLightDir = loc("uLightDir");
        uLightColor = loc("uLightColor");
        uAmbient = loc("uAmbient");
        uSpecular = loc("uSpecular");
        uFogColor = loc("uFogColor");
        uFogRange = loc("uFogRange");
        uCamPos = loc("uCamPos");
        return p;
    }

    static RawMesh Upload(const engine::Mesh& m) {
        RawMesh r;
        glGenVertexArrays(1, &r.vao);
        glGenBuffers(1, &r.vbo);
        glGenBuffers(1, &r.ibo);
        // Bound before the buffers because the vertex array records the index buffer binding and
        // the attribute pointers; RawFrame then needs only this one bind per draw.
        glBindVertexArray(r.vao);
        glBindBuffer(GL_ARRAY_BUFFER, r.vbo);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(m.Vertices().size() * sizeof(engine::MeshVertex)),
                     m.Vertices().data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, r.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.Indices().size() * 4),
                     m.Indices().data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        // Locations 0, 1 and 2 take position, normal and uv from one interleaved buffer. The null
        // pointer is byte offset 0, so the position has to stay at the start of MeshVertex.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(engine::MeshVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(engine::MeshVertex),
                              reinterpret_cast<void*>(offsetof(engine::MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(engine::MeshVertex),
                              reinterpret_cast<void*>(offsetof(engine::MeshVertex, uv)));
        r.count = static_cast<GLsizei>(m.Indices().size());
        return r;
    }

    void RawFrame() {
        glBindFramebuffer(GL_FRAMEBUFFER, screen->FramebufferFor(540, 960));
        glViewport(0, 0, 540, 960);
        glClearColor(0.2f, 0.3f, 0.5f, 1);
        // glClear leaves depth untouched while depth writes are masked off, and the server's
        // frames may have run earlier in the same context, so the mask is set first.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glUseProgram(program);
        glUniformMatrix4fv(uViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        engine::Vec3 dir = glm::normalize(engine::math::Euler(50, -30, 0) * engine::math::Forward);
        glUniform3f(uLightDir, dir.x, dir.y, dir.z);
        glUniform3f(uLightColor, 0.9f, 0.9f, 0.9f);
        glUniform3f(uAmbient, 0.45f, 0.45f, 0.5f);
        glUniform4f(uFogColor, 0.78f, 0.88f, 1, 1);
        glUniform3f(uFogRange, 20, 90, 0);
        glUniform3f(uCamPos, camPos.x, camPos.y, camPos.z);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, white);
        // Neighbouring draws use different meshes, so the vertex array really changes each time.
        // The uniforms that hold constants are sent again for each draw too, which keeps those
        // calls in the measured cost.
        for (const RawDraw& d : draws) {
            glBindVertexArray(d.mesh->vao);
            glUniformMatrix4fv(uModel, 1, GL_FALSE, glm::value_ptr(d.model));
            glUniform4f(uColor, d.color.r, d.color.g, d.color.b, d.color.a);
            glUniform4f(uTexST, 1, 1, 0, 0);
            glUniform1f(uLit, 1);
            glUniform2f(uSpecular, 0, 32);
            glDrawElements(GL_TRIANGLES, d.mesh->count, GL_UNSIGNED_INT, nullptr);
        }
        screen->Resolve();
    }
};

// Built on the first call, which comes from a benchmark or from main's teardown, and so after main
// has dealt with the video driver.
World& TheWorld() {
    static World w;
    return w;
}

void BM_RenderServerFrame(benchmark::State& state) {
    World& w = TheWorld();
    if (!w.ok) {
        state.SkipWithError("no offscreen GLES 3 context");
        return;
    }
    auto& rs = engine::RenderSystem::Get();
    for (auto _ : state) {
        rs.RenderFrame();
        // Waits for the GPU to finish, so the time covers the drawing and not just the queuing of
        // commands; the raw benchmark does the same.
        glFinish();
    }
}
BENCHMARK(BM_RenderServerFrame)->Unit(benchmark::kMillisecond);

void BM_RawGlFrame(benchmark::State& state) {
    World& w = TheWorld();
    if (!w.ok) {
        state.SkipWithError("no offscreen GLES 3 context");
        return;
    }
    for (auto _ : state) {
        w.RawFrame();
        glFinish();
    }
}
BENCHMARK(BM_RawGlFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a driver already set in the environment. This has to come before TheWorld
    // first opens the platform.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    bench::RatioReporter reporter;
    if (!bench::RunAll(argc, argv, reporter)) return 1;
    reporter.PrintRatio("render_frame_vs_raw_gl", "BM_RenderServerFrame", "BM_RawGlFrame", 1.5);
    TheWorld().screen.reset(); // its GL objects go while the context is there
    TheWorld().app.reset();
    return reporter.ExitCode();
}
