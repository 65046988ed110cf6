/*
 * Covers text layout, the built-in sprite atlas and the 2D overlays drawn over a frame. The font
 * and atlas tests work on the default objects directly, without an app. The overlay tests load an
 * empty scene, turn recording on, and compare the quads in the 2D pass after each step, since the
 * server's list describes the latest frame.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/render/Font.h"
#include "engine/render/FrameStatsOverlay.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "engine/render/null/NullRenderServer.h"
#include "tests/support/AtlasCoverage.h"
#include "tests/support/DrawRecording.h"
#include "tests/support/TestApp.h"

using namespace engine;

TEST(Font, DefaultFontLaysOutTextLeftToRightOnTheBaseline) {
    auto font = Font::Default();
    ASSERT_TRUE(font) << "fonts-dejavu-core provides the font";
    std::vector<Font::GlyphQuad> quads;
    // The given point is where the baseline starts, with y growing upwards, and the returned point
    // is where the text ends. That is why the end minus 100 must equal the measured width.
    Vec2 end = font->Layout("Hi 42", 32, {100, 200}, quads);
    EXPECT_EQ(quads.size(), 4u) << "the space has no quad";
    for (std::size_t i = 1; i < quads.size(); ++i)
        EXPECT_GT(quads[i].min.x, quads[i - 1].min.x);
    EXPECT_NEAR(end.x - 100, font->Measure("Hi 42", 32), 1e-3);
    EXPECT_NEAR(font->Measure("Hi 42", 64), 2 * font->Measure("Hi 42", 32), 1e-3) << "sizes scale linearly";
    for (auto& q : quads) {
        // The small tolerance absorbs rounding. Letters with descenders would fail this, which is
        // why the text has only capitals and digits.
        EXPECT_LE(q.min.y, 200 + 1e-3f) << "capitals and digits sit on the baseline";
        EXPECT_GT(q.max.y, 210);
        EXPECT_LT(q.max.y, 200 + font->Ascent(32) + 1);
        EXPECT_GT(q.uvMax.x, q.uvMin.x);
        EXPECT_GT(q.uvMax.y, q.uvMin.y);
    }
    // Equal letter counts with different widths show that each glyph has its own advance.
    EXPECT_GT(font->Measure("WWW", 20), font->Measure("iii", 20));
    EXPECT_TRUE(font->HasGlyph(U'Ж'));
    // Multi-line text measures its widest line; broken UTF-8 draws as replacement glyphs, never crashes.
    EXPECT_NEAR(font->Measure("ab\nabcd", 20), font->Measure("abcd", 20), 1e-3);
    // Without clearing, the quads of the first text could satisfy the count below.
    quads.clear();
    // The string holds a lead byte with no continuation and then 0xFF, which is never valid in
    // UTF-8. The "b" is a separate literal because a hex escape would otherwise swallow it as
    // another digit.
    font->Layout(std::string("a\xC3", 2) + "\xFF" + "b", 20, {0, 0}, quads);
    // Only a lower bound is checked, so the number of replacement glyphs is left open.
    EXPECT_GE(quads.size(), 2u);
}

TEST(Font, MissingOrBrokenFilesAreErrorsNotCrashes) {
    std::string error;
    EXPECT_FALSE(Font::Load("/nonexistent/font.ttf", &error));
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
    // This file exists but is not a font, so loading gets past opening it and fails on the content
    // instead. The macro must expand to a string literal, since it is joined to the path at
    // compile time.
    EXPECT_FALSE(Font::Load(SHATTERLANE_SOURCE_DIR "/CMakeLists.txt", &error));
    EXPECT_NE(error.find("not a TrueType font"), std::string::npos);
}

TEST(SpriteAtlas, BuiltInPicturesArePaintedIntoDistinctRegions) {
    auto& atlas = SpriteAtlas::Default();
    const char* names[] = {SpriteAtlas::kWhite,     SpriteAtlas::kRoundedRect, SpriteAtlas::kRoundedRectSmall,
                           SpriteAtlas::kCircle,    SpriteAtlas::kRing,        SpriteAtlas::kSoftCircle,
                           SpriteAtlas::kArrowLeft, SpriteAtlas::kArrowRight,  SpriteAtlas::kArrowUp,
                           SpriteAtlas::kArrowDown};
    const auto& tex = *atlas.Texture();
    for (const char* n : names) {
        auto s = atlas.Get(n);
        ASSERT_TRUE(s) << n;
        EXPECT_EQ(s->texture, atlas.Texture());
        // Some opaque pixel inside the region: the painter drew it.
        const int area = static_cast<int>(s->size.x * s->size.y);
        EXPECT_GT(testing_support::CoveredPixels(*s), area / 10) << n;
        // Together the two bounds ask for more than a tenth of the region and at most all of it.
        EXPECT_LT(testing_support::CoveredPixels(*s), area + 1) << n;
    }
    // The arrows point where their names say: more ink towards the tip.
    auto inkSide = [&](const char* n) {
        auto s = atlas.Get(n);
        // Texture coordinates count from the bottom and pixel rows from the top, so the vertical
        // start is flipped. A region with y 0.75 and height 0.25 starts at row 0.
        int x0 = static_cast<int>(s->uv.x * tex.Width()),
            y0 = static_cast<int>((1 - s->uv.y - s->uv.height) * tex.Height());
        float right = 0, left = 0;
        // The scan covers 96 by 96 pixels and splits at column 48. Summing alpha makes a positive
        // result mean more ink on the right.
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x)
                (x < 48 ? left : right) += tex.GetPixel(x0 + x, y0 + y).a;
        return right - left;
    };
    EXPECT_GT(inkSide("ArrowRight"), 0);
    EXPECT_LT(inkSide("ArrowLeft"), 0);
    // An unknown name gives an empty result, so callers can test it before use.
    EXPECT_FALSE(atlas.Get("Nope"));
}

TEST(FrameStatsOverlay, F3TogglesThePanelDrawnThroughThe2DPath) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    auto& rs = RenderSystem::Get();
    auto& server = testing_support::RecordDraws();
    app.Step();
    ASSERT_EQ(server.Passes2D().size(), 1u);
    // The 2D pass is recorded even while the panel is hidden; it just holds no quads.
    EXPECT_TRUE(server.Passes2D()[0].quads.empty());
    Input::InjectKey(FrameStatsOverlay::kToggleKey, true);
    // Press and release arrive before the same step and must still count as one toggle. The
    // release also lets the later press count as a new one.
    Input::InjectKey(FrameStatsOverlay::kToggleKey, false);
    app.Step();
    EXPECT_TRUE(rs.StatsOverlayVisible());
    EXPECT_GT(server.Passes2D()[0].quads.size(), 10u) << "a panel and the glyphs of the numbers";
    app.Step();
    EXPECT_TRUE(rs.StatsOverlayVisible()) << "one press, one toggle";
    Input::InjectKey(FrameStatsOverlay::kToggleKey, true);
    app.Step();
    EXPECT_FALSE(rs.StatsOverlayVisible());
    EXPECT_TRUE(server.Passes2D()[0].quads.empty());
}

TEST(RenderSystem, OverlaysDrawInOrderAfterTheCameras) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    auto& rs = RenderSystem::Get();
    std::vector<int> order;
    // This overlay is registered first but has the higher order, so the expected -5 before 10
    // cannot come from registration order. The returned id is what RemoveOverlay takes.
    int late = rs.AddOverlay(10, [&](RenderServer& s, int w, int h) {
        order.push_back(10);
        Quad2D q;
        q.max = {float(w), float(h)};
        q.grayscale = 1;
        s.DrawQuad2D(q);
    });
    rs.AddOverlay(-5, [&](RenderServer&, int, int) { order.push_back(-5); });
    auto& server = testing_support::RecordDraws();
    app.Step();
    EXPECT_EQ(order, (std::vector<int>{-5, 10}));
    ASSERT_EQ(server.Passes2D().at(0).quads.size(), 1u);
    // The callback stretched its quad to the size it was given, so this checks that overlays
    // receive the app's 540 by 960 screen.
    EXPECT_EQ(server.Passes2D()[0].quads[0].max, Vec2(540, 960));
    rs.RemoveOverlay(late);
    // Emptying the list leaves only the second frame's calls to compare, where the removed overlay
    // must be absent.
    order.clear();
    app.Step();
    EXPECT_EQ(order, (std::vector<int>{-5}));
}
