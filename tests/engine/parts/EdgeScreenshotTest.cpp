// A slanted edge drawn offscreen: with the screen multisampled, the pixels the edge crosses blend the two
// sides, so the edge shows no stairs; a pixel well inside either side keeps its colour.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/parts/PrimitivePart.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gles/GlesRenderServer.h"
#include "tests/support/SceneScreenshot.h"

using namespace engine;

// A white unlit box turned 20 degrees in front of a black sky: most picture rows through its left edge hold
// a pixel between the two colours where the edge crosses it (a row whose crossing misses every sample of
// a pixel has none; drawn without multisampling no row has one).
TEST(EdgeScreenshot, ASlantedEdgeBlendsWhereItCrossesEachRow) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    offscreen.Stage({0, 0, -10}, {0, 0, 0}, Color::Black());
    auto material = Material::Unlit(Color::White());
    PrimitivePart::Add(SceneObject::Create("Box").GetTransform(), {.name = "Face",
                                                                   .type = PrimitiveType::Box,
                                                                   .shading = Shading::Flat,
                                                                   .material = material,
                                                                   .eulerAngles = {0, 0, 20},
                                                                   .scale = {3, 3, 0.1f}});
    app.Step(2);
    auto* server = dynamic_cast<GlesRenderServer*>(&RenderSystem::Get().Server());
    ASSERT_NE(server, nullptr);
    if (server->ScreenSamples() < 2) GTEST_SKIP() << "this context offers no multisampling";
    const Image shot = testing_support::ReadFrame("edge.png");
    ASSERT_FALSE(shot.Empty());

    int rows = 0, blended = 0;
    for (int y = shot.height / 2 - 40; y <= shot.height / 2 + 40; ++y) {
        // The first pixel from the left that is no longer black is where the edge crosses this row.
        int x = 0;
        while (x < shot.width && shot.At(x, y).r < 0.02f)
            ++x;
        if (x >= shot.width - 2) continue;
        ++rows;
        const float v = shot.At(x, y).r;
        if (v > 0.05f && v < 0.95f) ++blended;
        EXPECT_GT(shot.At(x + 3, y).r, 0.98f) << "inside the box, row " << y;
    }
    ASSERT_GT(rows, 60);
    EXPECT_GE(blended, rows / 2);
}
