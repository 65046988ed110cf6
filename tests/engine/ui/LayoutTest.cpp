/*
 * Checks where layout groups and position constraints put the objects they drive, comparing world
 * rectangles or positions with values worked out by hand. Children start with throwaway positions,
 * and a forced rebuild or an app step then runs the layout. The fixture's screen gives a canvas
 * scale of 1, so canvas units and world pixels agree, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PositionConstraint.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class LayoutTest : public ui_test::UiFixture {};

TEST_F(LayoutTest, GridWithFixedColumnsFillsRowsFromTheTopLeft) {
    auto& board = Element("Board", {100, 100}, {440, 440});
    auto& grid = board.GetObject().AddComponent<GridLayoutGroup>();
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    grid.cellSize = {100, 100};
    grid.spacing = {10, 20};
    // The first number is the left padding and the third the top one, which shift the first cell
    // by 5 and 10 below.
    grid.padding = {5, 0, 10, 0};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 6; ++i)
        cells.push_back(&Element("Cell" + std::to_string(i), {0, 0}, {1, 1}, &board));
    LayoutRebuilder::ForceRebuildLayoutImmediate(board);
    // Six cells in four columns need two rows, the second only half full.
    EXPECT_EQ(grid.CellCounts(), glm::ivec2(4, 2));
    // Top edge of the board is y 540; first row spans 430..530 after the top padding.
    EXPECT_EQ(cells[0]->WorldRect(), Rect(105, 430, 100, 100));
    // Columns are 100 + 10 apart, so the fourth starts 3 * 110 = 330 further right.
    EXPECT_EQ(cells[3]->WorldRect(), Rect(105 + 330, 430, 100, 100));
    // The fifth cell wraps to the next row, 100 + 20 lower: 430 - 120 = 310.
    EXPECT_EQ(cells[4]->WorldRect(), Rect(105, 310, 100, 100));

    // An inactive child leaves its slot to the next one at the next frame's pass.
    cells[1]->GetObject().SetActive(false);
    app->Step();
    EXPECT_EQ(cells[2]->WorldRect(), Rect(105 + 110, 430, 100, 100));
}

TEST_F(LayoutTest, GridAlignsTheBlockByChildAlignment) {
    auto& box = Element("Box", {0, 0}, {400, 400});
    auto& grid = box.GetObject().AddComponent<GridLayoutGroup>();
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    grid.childAlignment = TextAnchor::MiddleCenter;
    auto& a = Element("A", {0, 0}, {1, 1}, &box);
    Element("B", {0, 0}, {1, 1}, &box);
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    // Two default cells of 100 make a block of 200 by 100, leaving (400 - 200) / 2 = 100 at the
    // side and (400 - 100) / 2 = 150 below.
    EXPECT_EQ(a.WorldRect(), Rect(100, 150, 100, 100));
}

TEST_F(LayoutTest, HorizontalLayoutPlacesChildrenSideBySide) {
    auto& row = Element("Row", {0, 0}, {600, 100});
    auto& h = row.GetObject().AddComponent<HorizontalLayoutGroup>();
    h.spacing = 10;
    h.childForceExpandWidth = false;
    h.childAlignment = TextAnchor::MiddleCenter;
    auto& a = Element("A", {0, 0}, {100, 50}, &row);
    auto& b = Element("B", {0, 0}, {200, 50}, &row);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // Block of 310 centred in 600: starts at 145.
    EXPECT_EQ(a.WorldRect(), Rect(145, 25, 100, 50));
    EXPECT_EQ(b.WorldRect(), Rect(255, 25, 200, 50));

    h.childControlWidth = h.childForceExpandWidth = true;
    h.childControlHeight = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // Controlled and expanded, the children lose their own 100 and 200 widths and share what
    // spacing leaves: (600 - 10) / 2 = 295 each.
    EXPECT_EQ(a.WorldRect(), Rect(0, 0, 295, 100));
    EXPECT_EQ(b.WorldRect(), Rect(305, 0, 295, 100));
}

TEST_F(LayoutTest, PositionConstraintFollowsItsSources) {
    SceneObject& s1 = SceneObject::Create("S1");
    SceneObject& s2 = SceneObject::Create("S2");
    s1.GetTransform().SetPosition({0, 0, 0});
    s2.GetTransform().SetPosition({10, 20, 0});
    auto& follower = SceneObject::Create("Follower");
    auto& c = follower.AddComponent<PositionConstraint>();
    c.sources = {{&s1.GetTransform(), 1}, {&s2.GetTransform(), 3}};
    c.translationOffset = {0, 0, 5};
    app->Step();
    // The weighted mean is (0 * 1 + 10 * 3) / 4 = 7.5 in x and 20 * 3 / 4 = 15 in y, and the
    // offset then adds 5 in z.
    EXPECT_EQ(follower.GetTransform().Position(), Vec3(7.5f, 15, 5));
    c.affectY = false;
    s2.GetTransform().SetPosition({20, 40, 0});
    SceneObject::Destroy(&s1); // a destroyed source drops out
    app->Step();
    // Only the source of weight 3 remains and the mean is divided by that weight alone, so x is
    // 20, not 15. The unaffected y keeps its earlier 15 although the source moved to 40.
    EXPECT_EQ(follower.GetTransform().Position(), Vec3(20, 15, 5));
}

} // namespace
