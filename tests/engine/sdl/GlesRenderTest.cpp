/*
 * Draws into small render textures through SDL's offscreen driver, reads the pixels back and
 * compares single ones with the expected colours. The first test goes the long way, with scene
 * objects, a camera and one stepped frame. The second calls the render server itself, so it must
 * keep the order of frame, pass and 2D calls on its own. Both skip when the platform cannot open.
 * Read-back rows start at the top while screen and 2D coordinates start at the bottom, so each
 * test flips y in its own lookup.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/AppOptions.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/SdlPlatform.h"
#include "tests/support/TestApp.h"

using namespace engine;

// Real GLES drawing through SDL's offscreen driver (no display needed).
TEST(GlesRender, RenderTextureCameraDrawsTheMeshItLooksAt) {
    // Has to be set before the platform opens, since SDL picks its video driver when video starts;
    // the last argument replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    testing_support::TestApp app;
    app.LoadEmptyScene();
    auto& platform = app.App().GetRuntime().GetOrAddSubsystem<SdlPlatform>();
    std::string error;
    if (!platform.Open(AppOptions{}, &error)) GTEST_SKIP() << error;
    auto& server = RenderSystem::Get().Server();
    ASSERT_TRUE(server.DrawsPixels());

    auto rt = std::make_shared<RenderTexture>(64, 32, 16);
    auto& camObj = SceneObject::Create("preview camera");
    camObj.GetTransform().SetPosition({0, 0, -4});
    auto& cam = camObj.AddComponent<Camera>();
    cam.SetTargetTexture(rt);
    cam.backgroundColor = Color(0, 0, 1);
    auto& box = SceneObject::Create("box");
    // Off centre on purpose: a picture mirrored left to right would put the box on the other side
    // and fail the checks below.
    box.GetTransform().SetPosition({-1, 0, 0});
    box.AddComponent<MeshRenderer>(PrimitiveType::Box, Shading::Flat, Material::Unlit(Color(1, 0, 0)));
    app.Step();

    int w = 0, h = 0;
    auto px = server.ReadPixels(rt->Target(server), w, h);
    // These sizes go into the index arithmetic below, so a wrong one must end the test before a
    // pixel is looked up.
    ASSERT_EQ(w, 64);
    ASSERT_EQ(h, 32);
    auto at = [&](Vec3 world) {
        Vec3 s = cam.WorldToScreenPoint(world);
        // Screen y counts up but rows count down: in a picture 32 high, screen y 16 is row 32 - 1
        // - 16 = 15.
        int x = static_cast<int>(s.x), y = h - 1 - static_cast<int>(s.y);
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
        return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
    };
    EXPECT_EQ(at({-1, 0, 0}), Color(1, 0, 0)) << "the box where the camera projects it";
    EXPECT_EQ(at({1.5f, 0, 0}), Color(0, 0, 1)) << "the clear colour beside it";
    EXPECT_EQ(at({-1, 0.8f, 0}), Color(0, 0, 1)) << "and above it: the picture is the right way up";
    EXPECT_GT(RenderSystem::Get().Stats().drawCalls, 0);
}

// The 2D path the interface layer draws through: pixel rectangles, tint, grayscale, texture orientation.
TEST(GlesRender, QuadsIn2DLandOnTheirPixelsTheRightWayUp) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    testing_support::TestApp app;
    app.LoadEmptyScene();
    auto& platform = app.App().GetRuntime().GetOrAddSubsystem<SdlPlatform>();
    std::string error;
    if (!platform.Open(AppOptions{}, &error)) GTEST_SKIP() << error;
    auto& server = RenderSystem::Get().Server();

    auto rt = std::make_shared<RenderTexture>(40, 40, 0);
    // A 1x2 texture: top row green, bottom row blue (rows run from the top on the CPU).
    auto tex = std::make_shared<Texture2D>(1, 2);
    // The colour checks need unblended texels: pixel row 25 has its centre at (25.5 - 20) / 20 =
    // 0.275 of the quad's height, past the texel centre at 0.25, where a linear filter would mix
    // in some green.
    tex->filter = TextureFilter::Nearest;
    tex->SetPixel(0, 0, Color(0, 1, 0));
    tex->SetPixel(0, 1, Color(0, 0, 1));
    tex->Apply();

    server.BeginFrame(540, 960);
    PassDesc clear;
    clear.target = rt->Target(server);
    clear.width = clear.height = 40;
    clear.clear = Color(0, 0, 0, 1);
    // An empty pass, opened for its clear alone; the black expected where no quad lands comes from
    // here.
    server.BeginPass(clear);
    server.EndPass();
    server.Begin2D(40, 40, rt->Target(server));
    Quad2D red;
    red.min = {0, 0};
    red.max = {10, 10};
    red.color = Color(1, 0, 0);
    server.DrawQuad2D(red);
    Quad2D gray = red;
    gray.min = {10, 0};
    gray.max = {20, 10};
    gray.grayscale = 1;
    server.DrawQuad2D(gray);
    Quad2D textured;
    textured.min = {20, 20};
    textured.max = {40, 40};
    textured.texture = tex->Handle(server);
    server.DrawQuad2D(textured);
    // Leaves x 0 to 5 and y 30 to 35 of the quad below, which by itself would cover x 0 to 20 and
    // y 20 to 40.
    server.SetScissor2D(Rect(0, 30, 5, 5));
    Quad2D clipped = red;
    clipped.min = {0, 20};
    clipped.max = {20, 40};
    server.DrawQuad2D(clipped);
    server.SetScissor2D(std::nullopt);
    server.End2D();
    server.EndFrame();

    int w = 0, h = 0;
    auto px = server.ReadPixels(rt->Target(server), w, h);
    auto at = [&](int x, int y) { // y up from the bottom, as the 2D path counts
        const std::uint8_t* p = &px[(static_cast<std::size_t>(h - 1 - y) * w + x) * 4];
        return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
    };
    EXPECT_EQ(at(5, 5), Color(1, 0, 0)) << "lower-left origin";
    EXPECT_EQ(at(5, 15), Color(0, 0, 0));
    // Pure red keeps just the red weight: 1 * 0.299, stored in 8 bits as 76 / 255 = 0.298, hence
    // the tolerance.
    EXPECT_NEAR(at(15, 5).r, 0.299f, 0.01f) << "full grayscale is the luminance";
    EXPECT_NEAR(at(15, 5).g, 0.299f, 0.01f);
    EXPECT_EQ(at(30, 35), Color(0, 1, 0)) << "the texture's top row at the quad's top";
    EXPECT_EQ(at(30, 25), Color(0, 0, 1));
    EXPECT_EQ(at(2, 32), Color(1, 0, 0)) << "inside the scissor";
    EXPECT_EQ(at(10, 32), Color(0, 0, 0)) << "outside the scissor";
}
