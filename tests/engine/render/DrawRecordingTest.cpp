/*
 * Checks that the null render server collects draws only while recording is on, and that the rest
 * of the frame runs either way. The fixture builds one scene, and the test steps it through three
 * phases: recording off, on, then off again. Each phase reads the server's pass lists, the render
 * system's stats or the overlay counter. The phases share that state, so the checks for no
 * uploaded mesh and no created texture belong before the first recorded frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/null/NullRenderServer.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// A scene with every kind of draw: a mesh, a sprite, a line and particles, seen by a screen camera that a
// brain moves to a virtual camera and by a preview camera rendering into a texture, plus an overlay.
class DrawRecording : public ::testing::Test {
protected:
    testing_support::TestApp app;
    std::shared_ptr<RenderTexture> preview = std::make_shared<RenderTexture>(64, 64, 16);
    Camera* screen = nullptr;
    ParticleSystem* particles = nullptr;
    int overlayCalls = 0;

    void SetUp() override {
        app.LoadEmptyScene();
        auto& cam = SceneObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        screen = &cam.AddComponent<Camera>();
        cam.AddComponent<CameraBrain>();
        auto& shot = SceneObject::Create("shot");
        // The main camera is given no position of its own, so finding it at (0, 1, -8) later shows
        // that the brain took it from this shot.
        shot.GetTransform().SetPosition({0, 1, -8});
        shot.AddComponent<VirtualCamera>();
        auto& side = SceneObject::Create("preview");
        side.GetTransform().SetPosition({0, 0, -4});
        side.AddComponent<Camera>().SetTargetTexture(preview);

        SceneObject::Create("box").AddComponent<MeshRenderer>(PrimitiveType::Box, Shading::Flat);
        SceneObject::Create("coin").AddComponent<SpriteRenderer>().sprite =
            SpriteAtlas::Default().Get(SpriteAtlas::kCircle);
        SceneObject::Create("line").AddComponent<LineRenderer>().SetPositions({{-1, 0, 0}, {1, 0, 0}});
        particles = &SceneObject::Create("burst").AddComponent<ParticleSystem>();
        // Ten seconds outlasts the few frames stepped here, so the particles are still alive when
        // they are counted and drawn.
        particles->startLifetime = {10.0f};
        // The callback counts its calls and draws nothing, so it adds no quads of its own to the
        // 2D pass.
        RenderSystem::Get().AddOverlay(0, [this](RenderServer&, int, int) { ++overlayCalls; });
    }
    // Casting to a reference throws std::bad_cast if another kind of server is running, so a wrong
    // setup ends the test at once.
    NullRenderServer& Server() { return dynamic_cast<NullRenderServer&>(RenderSystem::Get().Server()); }
};

} // namespace

TEST_F(DrawRecording, HeadlessFramesBuildNoDrawsUnlessRecordingIsOn) {
    NullRenderServer& server = Server();
    // Only the difference is compared later, so frames ended before this point do not matter.
    const int framesBefore = server.FramesEnded();
    app.Step(3);
    EXPECT_TRUE(server.Passes().empty());
    EXPECT_TRUE(server.Passes2D().empty());
    EXPECT_EQ(overlayCalls, 0);
    EXPECT_EQ(RenderSystem::Get().Stats().drawCalls, 0);
    EXPECT_EQ(server.LiveMeshes(), 0u) << "nothing was uploaded for a draw";
    EXPECT_FALSE(preview->IsCreated());
    // The rest of the frame still ran.
    EXPECT_EQ(server.FramesEnded(), framesBefore + 3);
    EXPECT_GT(particles->ParticleCount(), 0);
    EXPECT_GT(particles->Particles()[0].age, 0.0f);
    EXPECT_EQ(screen->GetTransform().Position(), Vec3(0, 1, -8)) << "the brain placed the camera";
    EXPECT_EQ(RenderSystem::Get().Stats().cameras, 2);
    EXPECT_GT(RenderSystem::Get().Stats().frameTime, 0.0f);

    server.SetRecording(true);
    app.Step();
    ASSERT_EQ(server.Passes().size(), 2u) << "the preview, then the screen";
    EXPECT_EQ(server.Passes()[0].desc.target, preview->Target(server));
    EXPECT_EQ(server.Passes()[1].desc.cameraPosition, Vec3(0, 1, -8));
    for (const auto& pass : server.Passes()) {
        EXPECT_EQ(pass.meshes.size(), 1u);
        EXPECT_EQ(pass.dynamicDraws, 3) << "sprite, line and particles";
    }
    ASSERT_EQ(server.Passes2D().size(), 1u);
    EXPECT_EQ(overlayCalls, 1);
    // Two passes, each with one mesh and three dynamic draws: 2 * (1 + 3) = 8.
    EXPECT_EQ(RenderSystem::Get().Stats().drawCalls, 8);

    server.SetRecording(false);
    app.Step();
    EXPECT_TRUE(server.Passes().empty()) << "switched off again, the next frame keeps nothing";
    // The count still stands at 1 from the recorded frame, so this frame skipped the overlay
    // callback.
    EXPECT_EQ(overlayCalls, 1);
}
