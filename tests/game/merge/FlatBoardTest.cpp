// The flat interface board in a scene of its own: a canvas with a grid of interface cells, items that are
// interface rectangles showing their level + 1, and drags driven only by pointer events at the cells'
// screen rectangles.

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/merge/UICell.h"
#include "game/merge/UIDraggableFabric.h"
#include "game/merge/UIDraggableObject.h"
#include "game/merge/UIMergeManager.h"
#include "game/merge/UIMergeManagerInstaller.h"
#include "tests/game/merge/MergeBoardFixture.h"

using Levels = std::vector<int>;

namespace {

/// The board's look in reference pixels of the canvas.
struct FlatLook {
    engine::Vec2 cellSize{200, 200};
    engine::Vec2 itemSize{160, 160};
};
constexpr FlatLook kLook{};

/// The shared merge fixture (profile, catalogues, settling) with the flat board as its scene.
class FlatBoardTest : public merge_test::MergeBoardTest {
protected:
    // The base runs first because it boots the app and loads the catalogues. The flat templates
    // are registered anew for each test, so a ball template that one test swaps out is back for
    // the next.
    void SetUp() override {
        MergeBoardTest::SetUp();
        RegisterFlatTemplates();
    }

    static void RegisterFlatTemplates() {
        engine::PrefabRegistry::Register("FlatTest/Cell", [](engine::SceneObject& root) {
            root.AddComponent<engine::ui::RectTransform>().SetSizeDelta(kLook.cellSize);
            root.AddComponent<engine::ui::Image>();
            root.AddComponent<UICell>();
        });
        // Ball and gift share one builder, so the two look alike on the board and differ only in
        // the item's record.
        auto item = [](engine::SceneObject& root) {
            root.AddComponent<engine::ui::RectTransform>().SetSizeDelta(kLook.itemSize);
            auto& icon = root.AddComponent<engine::ui::Image>();
            auto& label = engine::ui::RectTransform::Create("Level", &root.GetTransform());
            auto& text = label.GetObject().AddComponent<engine::ui::Text>();
            // A placeholder the item has to overwrite: a label still reading "?" in FlatTexts
            // means the level never reached the text.
            text.SetText("?");
            auto& obj = root.AddComponent<UIDraggableObject>();
            // Two configurations on one component: the label belongs to the base class's Config,
            // the icon to the flat class's own.
            obj.Configure(DraggableObject::Config{.levelText = text});
            obj.Configure(UIDraggableObject::Config{.icon = icon});
            root.AddComponent<DraggableObjectVisualizer>();
        };
        engine::PrefabRegistry::Register("FlatTest/Ball", item);
        engine::PrefabRegistry::Register("FlatTest/Gift", item);
    }

    // Needs GivenProfile first, because the board reads the saved profile while it is being built.
    // Each call loads the scene again and looks the board up anew, so one test can run several
    // boards in turn.
    void LoadFlatBoard() {
        engine::SceneRegistry::Register("Tests/FlatBoard", [this](engine::Scene& scene) {
            // The three installers are assets the base fixture loaded in SetUp; the scene only
            // refers to them.
            scene.AddInstaller(*balls);
            scene.AddInstaller(*cells);
            scene.AddInstaller(*visuals);
            engine::SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::ui::RectTransform>();
            canvas.AddComponent<engine::ui::Canvas>();
            auto& gridRect = engine::ui::RectTransform::Create("Grid", &canvas.GetTransform());
            // Four cells of 200 by two of 200 make 800 by 400, room for exactly the 4 columns and
            // 2 rows of the fixture's cells asset. A different count there needs a different size
            // here.
            gridRect.SetSizeDelta({kLook.cellSize.x * 4, kLook.cellSize.y * 2});
            auto& grid = gridRect.GetObject().AddComponent<engine::ui::GridLayoutGroup>();
            grid.cellSize = kLook.cellSize;
            // After the grid, so a lifted item is drawn and hit in front of every cell.
            auto& drag = engine::ui::RectTransform::Create("Dragged", &canvas.GetTransform());
            // Anchored to opposite corners of the canvas, so the drag layer spans the whole canvas
            // and not just the grid.
            drag.SetAnchors({0, 0}, {1, 1});
            auto& root = scene.CreateObject("Board");
            auto& fabric = root.AddComponent<UIDraggableFabric>();
            fabric.Configure({.draggableTemplates = {engine::PrefabRegistry::Find("FlatTest/Ball"),
                                                     engine::PrefabRegistry::Find("FlatTest/Gift")}});
            auto& layout = root.AddComponent<UIMergeManager>();
            // The base manager's part of the configuration comes separately from the flat part
            // below; the board needs both before its first frame.
            layout.Configure(MergeManager::Config{.draggableFabric = fabric});
            layout.Configure(
                UIMergeManager::Config{.parentToDrag = drag.GetTransform(),
                                       .grid = grid,
                                       .cellTemplate = engine::PrefabRegistry::Find("FlatTest/Cell")});
            root.AddComponent<UIMergeManagerInstaller>().Configure({.mergeManager = layout});
        });
        app->LoadScene("Tests/FlatBoard");
        flat = app->Find<UIMergeManager>();
        ASSERT_NE(flat, nullptr);
        // Merges from a board loaded earlier in the same test must not count towards this one.
        merged.clear();
        flat->onItemMerged.Subscribe(*flat, [this](int level) { merged.push_back(level); });
        // The board is not built by the load itself; it needs frames to run, and the next line
        // insists that two are enough.
        app->Step(2);
        ASSERT_TRUE(flat->IsInited());
    }

    Cell& FlatCell(int i) { return *flat->Cells().at(static_cast<std::size_t>(i)); }
    engine::ui::RectTransform& RectOf(const engine::Component& c) {
        // Dereferenced unchecked, so it may only be given components whose object has a
        // RectTransform, as the cell and item templates here do.
        return *c.GetComponent<engine::ui::RectTransform>();
    }
    // The rectangle's centre serves directly as a pointer position, with no camera projection as
    // in the base fixture's ScreenOf.
    engine::Vec2 ScreenOfFlatCell(int i) { return RectOf(FlatCell(i)).WorldRect().Center(); }
    // One entry per cell in board order, -1 for an empty one. SavedLevels has the same form, so
    // one expected list checks both the board and the save.
    std::vector<int> FlatShown() {
        std::vector<int> out;
        for (Cell* cell : flat->Cells())
            out.push_back(cell->Item() ? cell->Item()->Info().Level : -1);
        return out;
    }
    std::vector<std::string> FlatTexts() {
        std::vector<std::string> out;
        for (Cell* cell : flat->Cells())
            out.push_back(cell->Item() ? cell->Item()->GetConfig().levelText->GetText() : "");
        return out;
    }
    /// Every item rests in its cell: a child of it, centred on it.
    void ExpectItemsAtHome() {
        for (Cell* cell : flat->Cells()) {
            DraggableObject* item = cell->Item();
            // Empty cells are skipped, so the check says nothing about how many items there are;
            // callers compare FlatShown for that.
            if (!item) continue;
            EXPECT_EQ(item->GetTransform().Parent(), &cell->GetTransform());
            const engine::Vec2 at = RectOf(*item).WorldRect().Center();
            const engine::Vec2 home = RectOf(*cell).WorldRect().Center();
            EXPECT_NEAR(at.x, home.x, 0.5f);
            EXPECT_NEAR(at.y, home.y, 0.5f);
        }
    }

    // Set by LoadFlatBoard and replaced at each load. The base fixture's own board pointer stays
    // null in these tests, so helpers that read it, such as CellAt or Shown, cannot be used here;
    // SavedLevels and Settle can.
    UIMergeManager* flat = nullptr;
};

TEST_F(FlatBoardTest, PointerDragsBetweenInterfaceCellsMergeSwapOrGoHome) {
    constexpr int kOutside = -1;
    struct Case {
        const char* name;
        Levels start;
        // Cell indices in board order; kOutside as the target stands for a point on no cell.
        int from, to;
        Levels shown;
        std::vector<std::string> texts;
        Levels merges;
    };
    // In the first case item 0 is dropped on cell 1: both level-0 items go, cell 1 holds level 1
    // with the text "2", cell 0 is left empty, and the merge event reports the new level, 1. The
    // other cases expect no merge event at all.
    const Case cases[] = {
        {"equal levels merge",
         {0, 0},
         0,
         1,
         {-1, 1, -1, -1, -1, -1, -1, -1},
         {"", "2", "", "", "", "", "", ""},
         {1}},
        {"outside every cell goes home",
         {0},
         0,
         kOutside,
         {0, -1, -1, -1, -1, -1, -1, -1},
         {"1", "", "", "", "", "", "", ""},
         {}},
        {"different levels swap",
         {0, 1},
         1,
         0,
         {1, 0, -1, -1, -1, -1, -1, -1},
         {"2", "1", "", "", "", "", "", ""},
         {}},
        {"an empty cell takes it",
         {2},
         0,
         6,
         {-1, -1, -1, -1, -1, -1, 2, -1},
         {"", "", "", "", "", "", "3", ""},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The profile is rewritten before each load, so a case starts from its own levels and not
        // from what the previous drop saved.
        GivenProfile(c.start);
        LoadFlatBoard();
        ASSERT_EQ(flat->Cells().size(), 8u);
        const engine::Vec2 to =
            c.to == kOutside ? engine::Vec2{2.0f, 2.0f} : ScreenOfFlatCell(c.to); // a screen corner
        app->Drag(ScreenOfFlatCell(c.from), to);
        Settle();
        EXPECT_EQ(FlatShown(), c.shown);
        if (!c.texts.empty()) {
            EXPECT_EQ(FlatTexts(), c.texts);
        }
        EXPECT_EQ(SavedLevels(), c.shown) << "the saved board follows every drop";
        EXPECT_EQ(merged, c.merges);
        ExpectItemsAtHome();
        EXPECT_EQ(flat->DraggedObject(), nullptr);
    }
}

// The event system reports a click after the release of every press that ends over the pressed item, and
// a dragged flat item is always under the pointer: a travelled drag must not count as a click as well (a
// gift carried to another cell would open).
TEST_F(FlatBoardTest, ATapClicksAndATravelledDragDoesNot) {
    GivenProfile({0, 1});
    LoadFlatBoard();
    DraggableObject* item = FlatCell(0).Item();
    int clicks = 0;
    item->onClicked.Subscribe(*item, [&] { ++clicks; });
    // The counters belong to static events and run from SetUp on, so they are zeroed just before
    // the tap.
    downs = ups = 0;
    app->Tap(ScreenOfFlatCell(0));
    Settle();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1) << "a tap on a flat item is a short drag";
    EXPECT_EQ(ups, 1);
    // Cell 4 is empty and GivenProfile marks the merge tutorial as done by default, so the drop is
    // accepted and the item really changes cells.
    app->Drag(ScreenOfFlatCell(0), ScreenOfFlatCell(4));
    Settle();
    // Still the one click from the tap: the drag added none, though it also ended over the item.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(FlatShown(), (Levels{-1, 1, -1, -1, 0, -1, -1, -1}));
    ExpectItemsAtHome();
}

TEST_F(FlatBoardTest, ADraggedItemFollowsThePointerAboveTheGrid) {
    GivenProfile({0});
    LoadFlatBoard();
    DraggableObject* item = FlatCell(0).Item();
    const engine::Vec2 from = ScreenOfFlatCell(0);
    const engine::Vec2 to = ScreenOfFlatCell(7);
    app->PointerDown(from);
    app->Step();
    // Quarter steps with a frame after each; the last, 4/4, lands exactly on the target, which the
    // position check below relies on.
    for (int i = 1; i <= 4; ++i) {
        app->PointerMove(from + (to - from) * (static_cast<float>(i) / 4.0f));
        app->Step();
    }
    app->Step();
    ASSERT_EQ(flat->DraggedObject(), item);
    // While held, the item hangs under the drag layer and not under its cell, which is what puts
    // it in front of the grid.
    EXPECT_EQ(item->GetTransform().Parent(), flat->ParentToDrag());
    // World and screen coordinates are compared directly, as on this canvas both are in screen
    // pixels.
    EXPECT_NEAR(item->GetTransform().Position().x, to.x, 0.5f);
    EXPECT_NEAR(item->GetTransform().Position().y, to.y, 0.5f);
    app->PointerUp(to);
    app->Step();
    Settle();
    EXPECT_EQ(FlatCell(7).Item(), item);
    ExpectItemsAtHome();
}

// A ball template of another layout would put an item the flat board cannot lift or drop; the factory
// refuses it and leaves nothing behind.
TEST_F(FlatBoardTest, AnItemThatIsNotFlatIsRefused) {
    // Replaces the template from SetUp under the same name. It has to happen before LoadFlatBoard,
    // which looks the template up while the scene is being built.
    engine::PrefabRegistry::Register(
        "FlatTest/Ball", [](engine::SceneObject& root) { root.AddComponent<DraggableObject3D>(); });
    GivenProfile({0});
    LoadFlatBoard();
    EXPECT_EQ(FlatShown(), (Levels{-1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(SavedLevels().at(0), 0) << "the player's ball stays saved for a board that can show it";
    // The search waits a frame, so an object whose removal is put off to the end of a frame is not
    // counted as left behind.
    app->Step();
    EXPECT_TRUE(testing_support::FindObjectsOfType<DraggableObject>().empty());
}

} // namespace
