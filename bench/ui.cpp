// One interface frame over 500 elements (layout of ten grids of 25 cells, 240 world-anchored views placed
// over their targets, a pointer raycast) against a plain loop doing the same arithmetic over flat arrays
// of the same rectangles. Both sides project the targets through the same Camera::WorldToScreenPoint, so
// the ratio measures what the interface layer adds around the arithmetic (walks, components, syncing).

#include "bench/RatioReporter.h"

#include <memory>
#include <vector>

#include "Gearbox/WorldUI/BaseWorldUITarget.h"
#include "Gearbox/WorldUI/BaseWorldUIView.h"
#include "Gearbox/WorldUI/WorldUIContainer.h"
#include "Gearbox/WorldUI/WorldUIInstaller.h"
#include "Gearbox/WorldUI/WorldUIRenderer.h"
#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

// Ten grids, their 250 cells and 240 views make the 500 elements; the canvas root comes on top of
// them as one more rectangle.
constexpr int kGrids = 10;
constexpr int kCells = 25;
constexpr int kViews = 240;
// The centre of the 1080 by 1920 screen set in World.
const Vec2 kPointer{540, 960};

/// Targets placed by a seeded formula, the same for both sides.
Vec3 TargetPosition(int i) {
    // Sixteen targets to a row, and i / 16 is integer division, so y climbs half a unit per row.
    // Target 17 lands at (-7, -2.5, 13).
    return {float(i % 16) - 8.0f, float(i / 16) * 0.5f - 3.0f, 10.0f + float(i % 7)};
}

struct World {
    std::unique_ptr<App> app;
    Gearbox::WorldUI::WorldUIRenderer* renderer = nullptr;
    World() {
        AppOptions o;
        o.headless = true;
        o.seed = 1;
        app = std::make_unique<App>(o);
        // The plain loop repeats this size as its root rectangle and, halved, as the 540 and 960
        // it subtracts, so the three must change together.
        Screen::SetSize(1080, 1920);
        PrefabRegistry::Register("Bench/View", [](SceneObject& root) {
            root.AddComponent<ui::RectTransform>().SetSizeDelta({40, 40});
            root.AddComponent<ui::Image>();
            root.AddComponent<Gearbox::WorldUI::BaseWorldUIView>();
        });
        SceneRegistry::Register("Bench/UI", [](Scene& s) {
            Gearbox::WorldUI::WorldUIInstaller().InstallBindings(s.GetContext());
            SceneObject& cam = s.CreateObject("Main Camera");
            cam.SetTag("MainCamera");
            cam.AddComponent<Camera>();
        });
        SceneManager::LoadSceneImmediate("Bench/UI");
        auto& canvas = ui::RectTransform::Create("Canvas");
        canvas.GetObject().AddComponent<ui::Canvas>();
        for (int g = 0; g < kGrids; ++g) {
            auto& grid = ui::RectTransform::Create("Grid", &canvas.GetTransform());
            grid.SetAnchors({0, 0}, {0, 0});
            grid.SetPivot({0, 0});
            grid.SetSizeDelta({500, 500});
            grid.SetAnchoredPosition({float(g % 2) * 540.0f, float(g / 2) * 380.0f});
            auto& layout = grid.GetObject().AddComponent<ui::GridLayoutGroup>();
            layout.constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
            layout.constraintCount = 5;
            // Cell plus spacing gives a pitch of 100 by 70, which BM_PlainFrame hardcodes. Five
            // columns and five rows fill 490 by 340, inside the 500 by 500 grid.
            layout.cellSize = {90, 60};
            layout.spacing = {10, 10};
            for (int c = 0; c < kCells; ++c)
                ui::RectTransform::Create("Cell", &grid.GetTransform()).GetObject().AddComponent<ui::Image>();
        }
        renderer = &canvas.GetObject().AddComponent<Gearbox::WorldUI::WorldUIRenderer>();
        renderer->Configure({.id = "Main"});
        Instantiator::InjectHierarchy(canvas.GetObject());
        for (int i = 0; i < kViews; ++i) {
            SceneObject& t = SceneObject::Create("Target");
            // The target stays inactive while it gets its position, view template and injected
            // dependencies, and is switched on only once they are in place.
            t.SetActive(false);
            t.GetTransform().SetPosition(TargetPosition(i));
            auto& target = t.AddComponent<Gearbox::WorldUI::BaseWorldUITarget>();
            target.Configure({.viewTemplate = PrefabRegistry::Find("Bench/View")});
            Instantiator::InjectHierarchy(t);
            t.SetActive(true);
        }
        // One whole frame runs here, outside the timed loops.
        app->Tick(1.0f / 60.0f);
    }
};

// Built on the first call and shared by both benchmarks, so its set-up cost must fall outside
// their timed loops.
World& TheWorld() {
    static World w;
    return w;
}

void BM_UiFrame(benchmark::State& state) {
    World& w = TheWorld();
    auto& ui = ui::UISystem::Current();
    auto& events = ui::EventSystem::Current();
    // Neither the targets nor the camera are moved between iterations, so each one repeats the
    // same work on the same input.
    for (auto _ : state) {
        ui.UpdateLayout();
        w.renderer->UpdatePositions();
        auto hits = events.RaycastAll(kPointer);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_UiFrame);

// The same rectangles as flat arrays: anchors, pivot, size delta, anchored position, parent index.
struct PlainRects {
    // Parallel arrays: one index names the same rectangle in each of them, and a parent must have
    // a lower index than its children.
    std::vector<Vec2> anchorMin, anchorMax, pivot, sizeDelta, anchored;
    std::vector<int> parent;
    std::vector<Vec2> size, worldMin; // results
    std::vector<Vec3> targets;
    Camera* camera = nullptr;
    PlainRects() {
        // Appends to the six input arrays together, which keeps their indices aligned.
        auto add = [&](Vec2 amin, Vec2 amax, Vec2 piv, Vec2 sd, Vec2 ap, int p) {
            anchorMin.push_back(amin);
            anchorMax.push_back(amax);
            pivot.push_back(piv);
            sizeDelta.push_back(sd);
            anchored.push_back(ap);
            parent.push_back(p);
        };
        add({0, 0}, {0, 0}, {0, 0}, {1080, 1920}, {0, 0}, -1);
        for (int g = 0; g < kGrids; ++g) {
            add({0, 0}, {0, 0}, {0, 0}, {500, 500}, {float(g % 2) * 540.0f, float(g / 2) * 380.0f}, 0);
            // The grid's own index, taken before its cells are added. The first grid is 1 with
            // cells 2 to 26, the second is 27.
            const int gi = static_cast<int>(parent.size()) - 1;
            for (int c = 0; c < kCells; ++c)
                add({0, 1}, {0, 1}, {0.5f, 0.5f}, {90, 60}, {0, 0}, gi);
        }
        // Views go in last, as children of the root, so view v sits at firstView + v and pairs
        // with targets[v].
        for (int i = 0; i < kViews; ++i) {
            add({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40}, {0, 0}, 0);
            targets.push_back(TargetPosition(i));
        }
        size.resize(parent.size());
        worldMin.resize(parent.size());
        // Needs the scene of TheWorld() to be loaded already, which is why BM_PlainFrame calls
        // that first.
        camera = Camera::Main();
    }
};

void BM_PlainFrame(benchmark::State& state) {
    (void)TheWorld();
    PlainRects r;
    const std::size_t n = r.parent.size();
    const std::size_t firstView = n - kViews;
    for (auto _ : state) {
        // Grid layout: cell offsets from the upper-left corner of each grid.
        for (std::size_t i = 0; i < firstView; ++i) {
            const int p = r.parent[i];
            // Skips the root (parent -1) and the grids (parent 0), leaving only cells.
            if (p <= 0) continue;
            // Works because a grid's cells directly follow it. Entry 10 under grid 1 is cell 8:
            // column 3, row 1, offset (300, 70).
            const int cell = static_cast<int>(i) - p - 1;
            const Vec2 off{float(cell % 5) * 100.0f, float(cell / 5) * 70.0f};
            // The anchor is the grid's upper-left corner and y grows upwards, so rows go negative.
            // The offset leads to the cell's pivot, not its corner: cell 8 gets (345, -100).
            r.anchored[i] = {off.x + 90 * r.pivot[i].x, -(off.y + 60 * (1 - r.pivot[i].y))};
        }
        // World-anchored views: screen projection of their targets through the same camera.
        for (int v = 0; v < kViews; ++v) {
            const Vec3 screen = r.camera->WorldToScreenPoint(r.targets[static_cast<std::size_t>(v)]);
            const std::size_t i = firstView + static_cast<std::size_t>(v);
            // Views are anchored at the root's centre, so a target projected to mid-screen gets
            // (0, 0).
            r.anchored[i] = Vec2(screen) - Vec2(540, 960);
        }
        // Rectangles in parent space, then on the screen (parents come first).
        for (std::size_t i = 0; i < n; ++i) {
            const int p = r.parent[i];
            // The parent's lower-left corner measured from its own pivot, the origin of the space
            // its children are placed in.
            const Vec2 pMin = p < 0 ? Vec2(0) : -r.size[p] * r.pivot[p];
            const Vec2 pSize = p < 0 ? Vec2(0) : r.size[p];
            // The rectangles here have equal minimum and maximum anchors, so the first term is
            // zero and the size is just sizeDelta.
            r.size[i] = pSize * (r.anchorMax[i] - r.anchorMin[i]) + r.sizeDelta[i];
            // The anchor point in parent space. For cell 8 of the first grid it is (0, 500);
            // adding (345, -100) and taking off half the cell's size leaves its corner at (300,
            // 370).
            const Vec2 ref = pMin + pSize * (r.anchorMin[i] + (r.anchorMax[i] - r.anchorMin[i]) * r.pivot[i]);
            const Vec2 local = ref + r.anchored[i];
            // Reads results written earlier in this same pass, so a child placed before its parent
            // would use the previous iteration's values.
            const Vec2 parentWorld = p < 0 ? Vec2(0) : r.worldMin[p] + r.size[p] * r.pivot[p];
            r.worldMin[i] = parentWorld + local - r.size[i] * r.pivot[i];
        }
        // The pointer raycast, front-most first.
        int hits = 0;
        // The decrement happens inside the test, so i runs from n - 1 down to 1 and the root is
        // left out.
        for (std::size_t i = n; i-- > 1;) {
            const Vec2 a = r.worldMin[i], b = a + r.size[i];
            // Lower edges count as inside and upper edges do not, so a point on an edge shared by
            // two rectangles hits just one.
            if (kPointer.x >= a.x && kPointer.y >= a.y && kPointer.x < b.x && kPointer.y < b.y) ++hits;
        }
        benchmark::DoNotOptimize(hits);
        // Makes the compiler treat the result arrays as read, so the writes to them are not
        // dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainFrame);

} // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunAll(argc, argv, reporter)) return 1;
    // Both names must match the registered benchmark functions exactly.
    reporter.PrintRatio("ui_frame_vs_plain", "BM_UiFrame", "BM_PlainFrame", 3);
    return reporter.ExitCode();
}
