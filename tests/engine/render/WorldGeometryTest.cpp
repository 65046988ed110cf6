/*
 * Checks the vertices that lines and sprites generate for the world pass. The fixture puts a
 * camera at z -10, and each test adds a single renderer, so a frame should record exactly one
 * dynamic draw. Tests change the renderer's fields and step again to see the geometry rebuilt.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/null/NullRenderServer.h"
#include "tests/support/DrawRecording.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

class WorldGeometry : public ::testing::Test {
protected:
    testing_support::TestApp app;
    void SetUp() override {
        app.LoadEmptyScene();
        SceneObject::Create("cam").AddComponent<Camera>().GetTransform().SetPosition({0, 0, -10});
    }
    // Steps one frame and returns its only dynamic draw. The reference points into the server's
    // record of that frame, so finish reading it before stepping again. If nothing was drawn, at()
    // throws.
    const NullRenderServer::DynamicRecord& OnlyDynamic() {
        auto& server = testing_support::RecordDraws();
        app.Step();
        EXPECT_EQ(server.Passes().at(0).dynamics.size(), 1u);
        return server.Passes().at(0).dynamics.at(0);
    }
};

} // namespace

TEST_F(WorldGeometry, LineIsACameraFacingStripOfItsWidthAndColours) {
    auto& line = SceneObject::Create("line").AddComponent<LineRenderer>();
    line.SetPositions({{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}});
    line.startWidth = 0.4f;
    line.endWidth = 0.2f;
    line.startColor = Color(1, 0, 0);
    line.endColor = Color(0, 0, 1);
    const auto& d = OnlyDynamic();
    // Each of the three points gives two vertices, one on either side of the line, and each of the
    // two segments takes six indices.
    ASSERT_EQ(d.vertices.size(), 6u);
    EXPECT_EQ(d.indices.size(), 12u) << "two quads for two segments";
    // Seen from -Z, a line along X widens along Y.
    EXPECT_NEAR(glm::distance(d.vertices[0].position, d.vertices[1].position), 0.4f, 1e-4f);
    EXPECT_NEAR(std::abs(d.vertices[0].position.y - d.vertices[1].position.y), 0.4f, 1e-4f);
    // Vertices 4 and 5 are the pair at the last point, where the strip has narrowed to endWidth.
    EXPECT_NEAR(glm::distance(d.vertices[4].position, d.vertices[5].position), 0.2f, 1e-4f);
    EXPECT_EQ(d.vertices[0].color, Vec4(1, 0, 0, 1));
    EXPECT_EQ(d.vertices[5].color, Vec4(0, 0, 1, 1));
    EXPECT_EQ(d.blend, BlendMode::Alpha);

    line.useWorldSpace = false;
    line.GetTransform().SetPosition({0, 5, 0});
    const auto& local = OnlyDynamic();
    // Vertex 2 belongs to the middle point, now at height 5. It lies half a width off the line,
    // and the widest half is 0.2, so the tolerance is just above that.
    EXPECT_NEAR(local.vertices[2].position.y, 5, 0.21f) << "local points follow the object";
}

TEST_F(WorldGeometry, SpriteQuadIsSizedByPixelsPerUnitAndPlacedByItsPivot) {
    auto& o = SceneObject::Create("coin");
    o.GetTransform().SetPosition({1, 2, 0});
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = SpriteAtlas::Default().Get(SpriteAtlas::kCircle); // 128 px at 100 px per unit
    sr.color = Color(1, 1, 1, 0.5f);
    const auto& d = OnlyDynamic();
    ASSERT_EQ(d.vertices.size(), 4u);
    // The sprite is 128 / 100 = 1.28 units wide and centred on its pivot, so the left edge is at 1
    // - 0.64 = 0.36 and the top edge at 2 + 0.64 = 2.64.
    EXPECT_NEAR(d.vertices[0].position.x, 1 - 0.64f, 1e-4f);
    EXPECT_NEAR(d.vertices[2].position.y, 2 + 0.64f, 1e-4f);
    EXPECT_EQ(d.vertices[0].uv, Vec2(sr.sprite->uv.x, sr.sprite->uv.y));
    EXPECT_FLOAT_EQ(d.vertices[1].color.a, 0.5f);

    sr.flipX = true;
    const auto& flipped = OnlyDynamic();
    // Flipping gives the first vertex the texture's right edge instead of its left.
    EXPECT_FLOAT_EQ(flipped.vertices[0].uv.x, sr.sprite->uv.x + sr.sprite->uv.width);
    sr.sprite = nullptr;
    // OnlyDynamic expects one record, so the empty case has to step the frame itself.
    auto& server = testing_support::RecordDraws();
    app.Step();
    EXPECT_TRUE(server.Passes().at(0).dynamics.empty()) << "no sprite, nothing drawn";
}
