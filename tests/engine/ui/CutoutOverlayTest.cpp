/*
 * Checks a dark overlay with holes at two levels. The mesh tests cut an area into rectangles with
 * a coverage each, sample them on a half-pixel grid and compare the darkness with the shapes of
 * the holes. The overlay tests put the component in front of two click-counting buttons and check
 * that touches pass exactly where a hole is open, and that a hole tied to an element moves, closes
 * and stays closed with it. A hole is first resolved to an area, and one that cannot be resolved
 * counts as closed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CutoutMesh.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// How dark the pieces make each half-pixel sample of an area: the coverage of the pieces over it, summed.
struct DarknessGrid {
    static constexpr int kPerPixel = 2;
    Rect area;
    int w = 0, h = 0;
    std::vector<float> d;

    DarknessGrid(const Rect& a, const std::vector<CutoutMesh::Piece>& pieces)
        : area(a), w(int(a.width) * kPerPixel), h(int(a.height) * kPerPixel), d(std::size_t(w * h), 0.0f) {
        for (const auto& p : pieces) {
            // Samples sit at the centres of the half-pixel cells.
            auto first = [](float from) { return int(std::ceil(from * kPerPixel - 0.5f)); };
            // `first` gives the first sample whose centre is at or past an edge: for 10 it is
            // ceil(20 - 0.5) = 20, centred at 10.25. Using the same rule for both edges makes
            // pieces half-open, so two that share an edge never both count a sample there.
            // Clamping to 0 and w drops what lies outside the grid.
            const int i0 = std::max(0, first(p.rect.x - a.x)),
                      i1 = std::min(w, first(p.rect.x + p.rect.width - a.x));
            const int j0 = std::max(0, first(p.rect.y - a.y)),
                      j1 = std::min(h, first(p.rect.y + p.rect.height - a.y));
            for (int j = j0; j < j1; ++j)
                for (int i = i0; i < i1; ++i)
                    d[std::size_t(j * w + i)] += p.coverage;
        }
    }
    Vec2 Sample(int i, int j) const {
        return {area.x + (float(i) + 0.5f) / kPerPixel, area.y + (float(j) + 0.5f) / kPerPixel};
    }
};

bool InAnyHole(const std::vector<HoleArea>& holes, Vec2 p) {
    for (const auto& h : holes)
        if (h.Contains(p)) return true;
    return false;
}

struct MeshCase {
    std::string name;
    Rect area;
    std::vector<CutoutHole> holes;
    /// The area of the holes inside `area` worked out by hand; negative where it is only sampled.
    double holeArea = -1;
};

// For holes that must be valid. A fatal assertion cannot be used in a function that returns a
// value, so a closed hole is reported as a failure and a default area is returned to let the test
// go on.
HoleArea Resolved(const CutoutHole& h) {
    auto a = h.Resolve();
    EXPECT_TRUE(a.has_value());
    return a.value_or(HoleArea{});
}

TEST(CutoutMeshTest, PiecesDarkenExactlyWhatLiesOutsideTheHoles) {
    // The rounded rectangle loses, at each corner, a 25 by 25 square less a quarter circle, in
    // total (4 - pi) * 625, about 536. The last hole is larger than the area, so its expected size
    // is the area's 60000. The overlapping and overhanging cases give no figure and rely on
    // sampling.
    const std::vector<MeshCase> cases = {
        {"no hole", {0, 0, 300, 200}, {}, 0},
        {"one rectangle", {0, 0, 300, 200}, {CutoutHole::Rectangle({50, 40, 100, 60})}, 6000},
        {"a circle", {0, 0, 300, 200}, {CutoutHole::Circle({150, 100}, 60)}, M_PI * 3600},
        {"circle at fractional pixels",
         {0, 0, 300, 200},
         {CutoutHole::Circle({100.3f, 90.7f}, 41.4f)},
         M_PI * 41.4 * 41.4},
        {"rounded rectangle",
         {0, 0, 300, 200},
         {CutoutHole::Rectangle({40.5f, 30, 180, 90}, 25)},
         180 * 90 - (4 - M_PI) * 625},
        {"two circles overlapping a rectangle",
         {10, 20, 300, 200},
         {CutoutHole::Circle({120, 110}, 50), CutoutHole::Circle({170, 110}, 50),
          CutoutHole::Rectangle({100, 60, 120, 30})}},
        {"holes running off the area",
         {0, 0, 300, 200},
         {CutoutHole::Circle({0, 0}, 70), CutoutHole::Rectangle({250, 150, 100, 100}, 20)}},
        {"hole covering everything", {0, 0, 300, 200}, {CutoutHole::Rectangle({-10, -10, 400, 400})}, 60000},
    };
    for (const MeshCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<HoleArea> holes;
        for (const auto& h : c.holes)
            holes.push_back(Resolved(h));
        std::vector<CutoutMesh::Piece> pieces;
        CutoutMesh::Build(c.area, holes, pieces);

        double darkArea = 0, expectedDark = 0;
        for (const auto& p : pieces) {
            EXPECT_GT(p.coverage, 0.0f);
            EXPECT_LE(p.coverage, 1.0f);
            EXPECT_GE(p.rect.x, c.area.x);
            EXPECT_LE(p.rect.x + p.rect.width, c.area.x + c.area.width + 1e-3f);
            darkArea += double(p.rect.width) * p.rect.height * p.coverage;
        }
        int wrong = 0, overlapping = 0;
        // Half-pixel samples: away from an outline a point is fully dark or fully clear.
        const DarknessGrid grid(c.area, pieces);
        for (int j = 0; j < grid.h; ++j)
            for (int i = 0; i < grid.w; ++i) {
                const Vec2 p = grid.Sample(i, j);
                const bool in = InAnyHole(holes, p);
                expectedDark += in ? 0.0 : 1.0 / 4.0;
                const float d = grid.d[std::size_t(j * grid.w + i)];
                if (d > 1.0f + 1e-4f) ++overlapping;
                bool clear = true;
                // Pieces on an outline may be partly dark, so a sample is judged only if eight
                // points around it, 1.5 pixels away along each axis they differ in, are on the
                // same side as itself.
                for (Vec2 o : {Vec2(-1.5f, -1.5f), Vec2(1.5f, -1.5f), Vec2(-1.5f, 1.5f), Vec2(1.5f, 1.5f),
                               Vec2(0, 1.5f), Vec2(0, -1.5f), Vec2(1.5f, 0), Vec2(-1.5f, 0)})
                    clear = clear && InAnyHole(holes, p + o) == in;
                if (clear && std::abs(d - (in ? 0.0f : 1.0f)) > 1e-4f) ++wrong;
            }
        EXPECT_EQ(overlapping, 0) << "no point is darkened twice";
        EXPECT_EQ(wrong, 0) << "points clearly in a hole are clear, clearly outside fully dark";
        // The allowance grows with the area because the samples only approximate the outlines: for
        // 300 by 200 it is 0.002 * 60000 + 4 = 124.
        EXPECT_NEAR(darkArea, expectedDark, 0.002 * c.area.width * c.area.height + 4.0)
            << "the dark area matches the area outside the holes";
        if (c.holeArea >= 0) {
            EXPECT_NEAR(darkArea, c.area.width * c.area.height - c.holeArea, 0.002 * c.holeArea + 4.0)
                << "the holes have the size of their shapes";
        }
    }
}

TEST(CutoutMeshTest, RoundHolesGetSmoothSidesFromFewQuads) {
    std::vector<CutoutMesh::Piece> pieces;
    CutoutMesh::Build({0, 0, 1080, 1920}, {Resolved(CutoutHole::Circle({540.3f, 960}, 100.4f))}, pieces);
    int partial = 0;
    for (const auto& p : pieces)
        if (p.coverage < 1.0f) ++partial;
    EXPECT_GT(partial, 100) << "the pixels on the outline are drawn partly dark";
    // About 201 rows and 631 outline pixels, so the limit is near 803 + 631 = 1434 pieces, where
    // one quad per pixel of the disc would take over 31000.
    const double rows = 2 * 100.4, outlinePixels = 2 * M_PI * 100.4;
    EXPECT_LT(double(pieces.size()), 4 * rows + outlinePixels)
        << "a band per row of the circle with a few runs, and a quad per pixel of its outline";
}

TEST(CutoutMeshTest, HolesAndAreasOutOfRangeAreRefused) {
    EXPECT_FALSE(CutoutHole::Circle({NAN, 100}, 20).Resolve()) << "a hole at no number is closed";
    EXPECT_FALSE(CutoutHole::Rectangle({0, 0, INFINITY, 10}).Resolve());
    EXPECT_FALSE(CutoutHole::Circle({10, 10}, 0).Resolve()) << "a hole without area is closed";
    // At 3e7 neighbouring floats are 2 apart, so adding 1 to a row edge there rounds back to the
    // same number.
    std::vector<CutoutMesh::Piece> pieces;
    // Beyond whole-pixel float range a per-row cut could never advance; it must return, not spin.
    CutoutMesh::Build({3e7f, 3e7f, 500, 500}, {Resolved(CutoutHole::Circle({3e7f + 100, 3e7f + 100}, 50))},
                      pieces);
    CutoutMesh::Build({0, 0, NAN, 100}, {}, pieces);
    EXPECT_TRUE(pieces.empty());
}

class CutoutOverlayTest : public ui_test::UiFixture {
protected:
    // A button under a full-screen overlay, and a full-screen button behind everything that would take a
    // touch that went through the overlay anywhere but the button.
    void SetUp() override {
        UiFixture::SetUp();
        auto& behind = ImageAt("Behind", {0, 0}, {1080, 1920});
        behind.GetObject().AddComponent<Button>().onClick.SubscribeUnowned([this] { ++behindClicks; });
        buttonRect = &Element("Buy", {400, 300}, {280, 120});
        buttonRect->GetObject().AddComponent<Image>();
        buttonRect->GetObject().AddComponent<Button>().onClick.SubscribeUnowned([this] { ++buyClicks; });
        auto& overlayRect = Element("Overlay", {0, 0}, {1080, 1920});
        overlay = &overlayRect.GetObject().AddComponent<CutoutOverlay>();
    }
    int behindClicks = 0, buyClicks = 0;
    RectTransform* buttonRect = nullptr;
    CutoutOverlay* overlay = nullptr;
};

TEST_F(CutoutOverlayTest, TouchesInAHoleReachWhatIsBelowAndOthersAreSwallowed) {
    // The button spans 400..680 by 300..420; 10 of padding makes the hole 390..690 by 290..430,
    // with corners of radius 30. The corner tap at {393, 293} is about 38 from the corner's centre
    // {420, 320}, so it misses the hole although it is inside its bounding box.
    overlay->holes.push_back(CutoutHole::Around(*buttonRect, CutoutHole::Shape::Rectangle, 10, 30));
    overlay->holes.push_back(CutoutHole::Circle({300, 1200}, 80));
    app->Step();

    struct TapCase {
        const char* what;
        Vec2 at;
        int buy, behind;
    };
    // {365, 1265} is 65 from the round hole's centre on both axes, about 92 away, more than the
    // radius of 80.
    const TapCase taps[] = {
        {"the middle of the button's hole", {540, 360}, 1, 0},
        {"the padding around the button, still in the hole", {395, 360}, 0, 1},
        {"a rounded corner of the hole, outside its outline", {393, 293}, 0, 0},
        {"the middle of the round hole", {300, 1200}, 0, 1},
        {"inside the round hole's square but outside the circle", {365, 1265}, 0, 0},
        {"anywhere else", {800, 1600}, 0, 0},
        {"just outside the button's hole", {540, 435}, 0, 0},
    };
    for (const TapCase& t : taps) {
        SCOPED_TRACE(t.what);
        const int buy = buyClicks, behind = behindClicks;
        Tap(t.at);
        EXPECT_EQ(buyClicks - buy, t.buy);
        EXPECT_EQ(behindClicks - behind, t.behind);
        auto hits = EventSystem::Current().RaycastAll(t.at);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().gameObject.Get() == &overlay->GetObject(), t.buy + t.behind == 0)
            << "the overlay is the first hit exactly where it swallows";
    }

    overlay->SetEnabled(false); // no overlay: the button takes its touches again, even off the hole
    app->Step();
    Tap({405, 305});
    EXPECT_EQ(buyClicks, 2);
}

TEST_F(CutoutOverlayTest, AHoleFollowsItsElementInThePictureAndForTouches) {
    overlay->holes.push_back(CutoutHole::Around(*buttonRect));
    app->Step();
    // Sums the alpha of the black quads over a point, so a spot covered twice would read 1.4
    // instead of the overlay's 0.7.
    auto darkAt = [&](Vec2 p) {
        float a = 0;
        for (const UIDrawCommand& c : UISystem::Current().BuildDrawList())
            if (c.rect.Contains(p) && c.color.r == 0 && c.color.g == 0 && c.color.b == 0) a += c.color.a;
        return a;
    };
    const Vec2 before{540, 360}, after{540, 1060};
    EXPECT_FLOAT_EQ(darkAt(before), 0.0f);
    EXPECT_FLOAT_EQ(darkAt(after), 0.7f);

    buttonRect->SetAnchoredPosition({400, 1000});
    app->Step();
    EXPECT_FLOAT_EQ(darkAt(after), 0.0f) << "the hole is drawn where the button went";
    EXPECT_FLOAT_EQ(darkAt(before), 0.7f) << "and closed where it was";
    Tap(before);
    EXPECT_EQ(behindClicks + buyClicks, 0) << "the old place swallows the touch";
    Tap(after);
    EXPECT_EQ(buyClicks, 1);

    // Moved by a tween or a world-anchored view writing the transform directly, between frames.
    buttonRect->GetTransform().SetPosition({100, 100, 0});
    // Again the button's centre, 140 and 60 from its new position. The test itself does not step
    // after the move, so the hole must not rely on the place seen at the last app->Step().
    Tap({240, 160});
    EXPECT_EQ(buyClicks, 2);

    buttonRect->GetObject().SetActive(false); // hidden: its hole closes
    app->Step();
    EXPECT_FLOAT_EQ(darkAt({240, 160}), 0.7f);
    Tap({240, 160});
    EXPECT_EQ(behindClicks, 0);
    // Shown again first, so that the closed hole checked below comes from the destruction and not
    // from the hidden state.
    buttonRect->GetObject().SetActive(true);
    SceneObject::Destroy(&buttonRect->GetObject()); // gone: the hole stays closed, nothing passes
    app->Step();
    EXPECT_FLOAT_EQ(darkAt({240, 160}), 0.7f);
    Tap({240, 160});
    EXPECT_EQ(behindClicks, 0);
    // The entry outlives its element: it still counts as following one, with a null target, which
    // keeps it apart from a hole at a fixed place.
    ASSERT_EQ(overlay->holes.size(), 1u);
    EXPECT_TRUE(overlay->holes[0].FollowsElement());
    EXPECT_EQ(overlay->holes[0].Target(), nullptr);
}

} // namespace
