#pragma once
// A small 3D board for the merge tests: a camera looking along +Z at a grid of thin cell colliders on the
// board layer, items (spheres with a level label) in front of them, and a layout that drags items over the
// cells' plane and finds drop targets with a physics ray at the release point. Loaded headless as a scene
// with the three board assets bound, over a profile the test writes first; driven through pointer events
// at projected screen positions.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "engine/parts/Label.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/physics/PhysicsRaycaster.h"
#include "game/catalogues/BallsContainer.h"
#include "game/merge/Cell.h"
#include "game/merge/CellsConfig.h"
#include "game/merge/DraggableFabric.h"
#include "game/merge/DraggableObject3D.h"
#include "game/merge/DraggableObjectVisualizer.h"
#include "game/merge/MergeManager.h"
#include "game/merge/MergeManagerInstaller.h"
#include "game/merge/MergeVisualizerConfig.h"
#include "game/save/GameSaver.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/support/TestApp.h"

namespace merge_test {

/// The grid: cells `step` apart around `centre`, faces a little behind the items' plane.
struct Grid {
    engine::Vec3 centre{0, 0, 10};
    // Larger than the 1.2 wide cell colliders, which leaves gaps of 0.3 where the ray finds no
    // cell.
    float step = 1.5f;
};

class TestBoard : public MergeManager {
public:
    Grid grid;
    // Not owned. DoCells dereferences it, so it must be set before the board's first frame, as
    // LoadBoard does.
    const engine::Prefab* cellTemplate = nullptr;
    int updates = 0;

    void UpdatePosition(DraggableObject& obj, engine::Vec2 pointer) override {
        ++updates;
        obj.GetTransform().SetPosition(OnItemsPlane(pointer));
    }
    engine::Vec3 GetWorldPositionOnGridFromUIPosition(engine::Vec2 ui) override { return OnItemsPlane(ui); }
    IDropInteractable* GetDropInteractable(engine::Vec2 screen) override {
        // The base class's answer comes first; the physics ray is only a fallback when it finds no
        // target.
        if (auto* target = MergeManager::GetDropInteractable(screen)) return target;
        engine::RaycastHit hit;
        const auto mask = engine::LayerMask::GetMask("Board");
        // The mask matters because the dragged item hangs in front of the cell under the pointer.
        // Item templates are not put on the Board layer, so the ray passes through them to the
        // cell behind.
        if (!engine::Physics::Raycast(engine::Camera::Main()->ScreenPointToRay(screen), hit, 100, mask))
            return nullptr;
        return hit.collider->GetObject().GetComponent<IDropInteractable>();
    }

protected:
    // Cells are appended row by row, so a cell's index is r * columns + c: with 4 columns, index 5
    // is the second cell of the second row. Saved entries use the same index, so changing the loop
    // order would move the items.
    void DoCells(int rows, int columns) override {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                auto* cell = engine::Instantiator::Instantiate<Cell>(*cellTemplate, &GetTransform());
                cell->GetTransform().SetPosition(CellPosition(rows, columns, r, c));
                AppendCell(*cell);
            }
    }

private:
    // Centres the grid on grid.centre with row 0 at the top. For 2 rows and 4 columns at step 1.5
    // around x = 0, y = 0, the columns sit at -2.25, -0.75, 0.75 and 2.25, and the rows at 0.75
    // and -0.75.
    engine::Vec3 CellPosition(int rows, int columns, int r, int c) const {
        const float s = grid.step;
        return {grid.centre.x - columns * 0.5f * s + 0.5f * s + c * s,
                grid.centre.y + rows * 0.5f * s - 0.5f * s - r * s, grid.centre.z};
    }
    // Cuts the pointer's ray with the plane z = centre.z, where the cells' origins lie. A ray from
    // the origin along (0.1, 0, 1) with the plane at 10 gives t = 10 and the point (1, 0, 10). The
    // ray must not run parallel to the plane, or the division has a zero divisor.
    engine::Vec3 OnItemsPlane(engine::Vec2 screen) const {
        const engine::Ray ray = engine::Camera::Main()->ScreenPointToRay(screen);
        const float t = (grid.centre.z - ray.origin.z) / ray.direction.z;
        return ray.origin + ray.direction * t;
    }
};

class TestFabric : public DraggableFabric {
public:
    const engine::Prefab* ball = nullptr;
    const engine::Prefab* gift = nullptr;

protected:
    // Null for a type that is neither ball nor gift; the test of an unknown item type depends on
    // that.
    const engine::Prefab* GetTemplate(ItemType type) const override {
        return type == ItemType::Ball ? ball : type == ItemType::Gift ? gift : nullptr;
    }
};

// Given to the item template as its click time; Hold waits twice as long, so a press has safely
// become a drag.
inline constexpr float kClickDuration = 0.1f;
inline constexpr float kFlight = 0.3f;

class MergeBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Assets and the loaded save are global, so whatever an earlier test left is dropped
        // before the app starts.
        engine::AssetDatabase::Clear();
        GameSaver::Unload();
        Boot();
        RegisterTemplates();
        LoadAssets();
        // These events are static and outlive the fixture, while the handlers capture it; the
        // tokens are kept so that TearDown can detach them.
        downToken = DraggableObject::onDown.SubscribeUnowned([this] { ++downs; });
        upToken = DraggableObject::onUp.SubscribeUnowned([this] { ++ups; });
    }
    void TearDown() override {
        DraggableObject::onDown.Unsubscribe(downToken);
        DraggableObject::onUp.Unsubscribe(upToken);
        GameSaver::Unload();
        app.reset();
        engine::AssetDatabase::Clear();
        // The directory goes last, once the save is unloaded and the app that uses it is gone. It
        // is empty if Boot could not create one.
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
    }

    /// A fresh process on this test's data directory, stepping `dt` seconds a frame; nothing of the profile
    /// is read yet.
    void Boot(float dt = 1.0f / 60.0f) {
        if (dataDir.empty()) {
            std::string tmpl = (std::filesystem::temp_directory_path() / "shatterlane-merge-XXXXXX").string();
            ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
            dataDir = tmpl;
        }
        GameSaver::Unload();
        app.reset();
        testing_support::TestAppOptions o;
        o.dataDir = dataDir.string();
        o.dt = dt;
        app = std::make_unique<testing_support::TestApp>(o);
    }

    static void RegisterTemplates() {
        // The ball assets name these two templates, so they must exist; they can be empty because
        // the merge board shows its own item templates.
        for (const char* name : {"MergeTest/BallRun", "MergeTest/BallModel"})
            engine::PrefabRegistry::Register(name, [](engine::SceneObject&) {});
        engine::PrefabRegistry::Register("MergeTest/Cell", [](engine::SceneObject& root) {
            // The layer is what lets GetDropInteractable single out cells.
            root.SetLayer(engine::LayerMask::NameToLayer("Board"));
            auto& box = root.AddComponent<engine::BoxCollider>();
            // A depth of 0.1 around the offset of 0.5 fills 0.45 to 0.55 behind the cell's origin,
            // clear of the item's sphere, which reaches only 0.4.
            box.SetSize({1.2f, 1.2f, 0.1f});
            box.SetCenter({0, 0, 0.5f}); // behind the item, so a press hits the item first
            root.AddComponent<Cell>();
        });
        auto item = [](engine::SceneObject& root) {
            root.AddComponent<engine::SphereCollider>().SetRadius(0.4f);
            auto& label = engine::Label::Add(root.GetTransform(), {.text = "?", .size = 0.3f});
            auto& obj = root.AddComponent<DraggableObject3D>();
            obj.Configure(DraggableObject3D::Config{.clickDuration = kClickDuration});
            obj.Configure(DraggableObject::Config{.levelLabel = label});
            root.AddComponent<DraggableObjectVisualizer>();
        };
        engine::PrefabRegistry::Register("MergeTest/Ball", item);
        engine::PrefabRegistry::Register("MergeTest/Gift", item);
    }

    void LoadAssets() {
        // Three balls give the levels 0 to 2, so level 2 is the last one and two items of it
        // cannot merge. The container below refers to the balls by these names, so they are loaded
        // first.
        for (int i = 1; i <= 3; ++i)
            engine::AssetDatabase::LoadFromText<BallConfig>(
                "MergeTestBall_" + std::to_string(i),
                R"({"Template": "MergeTest/BallRun", "VisualTemplate": "MergeTest/BallModel"})");
        balls = &engine::AssetDatabase::LoadFromText<BallsContainer>(
            "MergeTestBalls", R"({"_balls": ["MergeTestBall_1", "MergeTestBall_2", "MergeTestBall_3"],
                                  "_buyPrices": [10, 20, 30]})");
        // 4 columns by 2 rows make the 8 cells the tests write their expected lists for.
        cells = &engine::AssetDatabase::LoadFromText<CellsConfig>(
            "MergeTestCells", R"({"Columns": 4, "_pairs": [{"Level": 0, "RowsCount": 2}]})");
        const std::string punch = R"({"Type": "OutSine", "Duration": 0.2, "Scale": 0.2})";
        // The flight time is spliced in from kFlight, so the animation and the wait in Settle
        // cannot drift apart.
        visuals = &engine::AssetDatabase::LoadFromText<MergeVisualizerConfig>(
            "MergeTestVisuals", R"({"SpawnSettings": )" + punch + R"(, "EndMoveSettings": )" + punch +
                                    R"(, "ClickSettings": )" + punch +
                                    R"(, "StartDragScaleSettings": {"Type": "OutQuad", "Duration": 0.1,
                                                                   "Scale": 0.2},
                                     "MoveToCellSettings": {"Type": "Linear", "Duration": )" +
                                    std::to_string(kFlight) + "}}");
    }

    /// The saved board before the scene loads: levels per cell (-1 empty), gifts pending, tutorial state.
    void GivenProfile(const std::vector<int>& levels, int gifts = 0, bool mergeTutorialDone = true) {
        GivenBoardProfile(levels, gifts, mergeTutorialDone);
    }

    /// Loads the board scene and (unless told not to) runs its first frame.
    void LoadBoard(bool build = true) {
        // Registered again on each call. The asset pointers are read when the scene loads, so
        // after a Boot followed by LoadAssets the new assets are bound.
        engine::SceneRegistry::Register("Tests/MergeBoard", [this](engine::Scene& scene) {
            scene.AddInstaller(*balls);
            scene.AddInstaller(*cells);
            scene.AddInstaller(*visuals);
            auto& cam = scene.CreateObject("Main Camera");
            // TestBoard and ScreenOf both go through Camera::Main(), which finds the camera by
            // this tag.
            cam.SetTag("MainCamera");
            cam.AddComponent<engine::Camera>();
            cam.AddComponent<engine::ui::PhysicsRaycaster>();
            auto& root = scene.CreateObject("Board");
            auto& fabric = root.AddComponent<TestFabric>();
            fabric.ball = engine::PrefabRegistry::Find("MergeTest/Ball");
            fabric.gift = engine::PrefabRegistry::Find("MergeTest/Gift");
            auto& layout = root.AddComponent<TestBoard>();
            layout.cellTemplate = engine::PrefabRegistry::Find("MergeTest/Cell");
            layout.Configure({.draggableFabric = fabric});
            root.AddComponent<MergeManagerInstaller<TestBoard>>().Configure({.mergeManager = layout});
        });
        app->LoadScene("Tests/MergeBoard");
        board = app->Find<TestBoard>();
        ASSERT_NE(board, nullptr);
        merged.clear();
        board->onItemMerged.Subscribe(*board, [this](int level) { merged.push_back(level); });
        // Leaves the board loaded but not yet built, for tests that must subscribe before its
        // first frame.
        if (!build) return;
        app->Step(2);
        ASSERT_TRUE(board->IsInited());
    }

    Cell& CellAt(int i) { return *board->Cells().at(static_cast<std::size_t>(i)); }
    DraggableObject* ItemAt(int i) { return CellAt(i).Item(); }
    /// Level shown in cell i, -1 when empty.
    int LevelAt(int i) {
        auto* item = ItemAt(i);
        return item ? item->Info().Level : -1;
    }
    // Covers the grid's cells only, whereas SavedLevels may return more entries than there are
    // cells.
    std::vector<int> Shown() {
        std::vector<int> out;
        for (std::size_t i = 0; i < board->Cells().size(); ++i)
            out.push_back(LevelAt(static_cast<int>(i)));
        return out;
    }
    static std::vector<int> SavedLevels() { return merge_test::SavedLevels(); }
    static std::string LabelOf(DraggableObject& item) { return item.GetConfig().levelLabel->Text(); }

    static engine::Vec2 ScreenOf(const engine::Vec3& world) {
        const engine::Vec3 s = engine::Camera::Main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Aims at the cell's origin, which lies on the plane OnItemsPlane uses, so an item dragged
    // there ends up at the cell's own position.
    engine::Vec2 ScreenOfCell(int i) { return ScreenOf(CellAt(i).GetTransform().Position()); }

    void Press(engine::Vec2 at, int pointer = 0) {
        engine::Input::Inject({engine::PointerEvent::Type::Down, at, pointer});
        // An injected event takes effect in the frame that follows, so the step is part of the
        // press.
        app->Step();
    }
    void Release(engine::Vec2 at, int pointer = 0) {
        engine::Input::Inject({engine::PointerEvent::Type::Up, at, pointer});
        app->Step();
    }
    /// Pressed for longer than the click time: a drag has started if the item could start one.
    void Hold(engine::Vec2 at, int pointer = 0) {
        Press(at, pointer);
        app->StepSeconds(kClickDuration * 2);
    }
    /// Holds the pointer for the click time and more, moves it to `to` in a few frames and releases it
    /// there; the item may still be flying.
    void DropAt(engine::Vec2 from, engine::Vec2 to) {
        Hold(from);
        // Five equal moves with a frame each: from x = 100 to 200 the pointer visits 120, 140,
        // 160, 180 and 200, so the item is dragged along and does not jump.
        for (int i = 1; i <= 5; ++i) {
            engine::Input::InjectMove(from + (to - from) * (static_cast<float>(i) / 5.0f));
            app->Step();
        }
        Release(to);
    }
    /// A whole drag: dropped, and every flight over.
    void DragTo(engine::Vec2 from, engine::Vec2 to) {
        DropAt(from, to);
        Settle();
    }
    void DragCell(int from, int to) { DragTo(ScreenOfCell(from), ScreenOfCell(to)); }
    /// Every flight and animation over.
    void Settle() { app->StepSeconds(kFlight * 2); }

    std::filesystem::path dataDir;
    std::unique_ptr<testing_support::TestApp> app;
    // This and the next two pointers refer to assets owned by the AssetDatabase; they are valid
    // until it is cleared and are set again by LoadAssets.
    BallsContainer* balls = nullptr;
    CellsConfig* cells = nullptr;
    MergeVisualizerConfig* visuals = nullptr;
    TestBoard* board = nullptr;
    // The level each merge produced, in order, for the board loaded last.
    std::vector<int> merged;
    int downs = 0;
    int ups = 0;
    engine::EventToken downToken = 0;
    engine::EventToken upToken = 0;
};

} // namespace merge_test
