// The interface and lookup work of one board frame over a scene of the game's size (four windows of nested
// panels and canvas groups holding 60 buttons, 16 board cells with their items, 220 bottles standing on the
// track behind the board): the interface pass collects the live graphics, every button decides whether it
// takes input (the groups above it) and tints its graphic for it, the hit graphics' filters are asked up
// their parents, every cell finds its item's drag handler, and the dragged item gets its drag and the cell
// under it is found as the drop target. Against the same work with every component held directly (pointers
// gathered once, the groups above each button listed once), calling the same functions, so the ratio is
// what finding the components adds to a frame. A frame that scanned the scene (FindObjectsOfType) would
// pay for the bottles too.

#include "bench/RatioReporter.h"

#include <memory>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

constexpr int kWindows = 4;
constexpr int kPanelDepth = 3;
constexpr int kButtonsPerPanel = 5;
constexpr int kCells = 16;
constexpr int kBottles = 220;
constexpr int kPartsPerBottle = 4;
constexpr int kHitGraphics = 3;

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void Damage(int amount) = 0;
};

// Stand-ins for the game's components: plain ones that only fill the component lists as the real ones do,
// and the handlers the frame reaches.
struct Part : Component {};
struct Look : Component {};
struct Health final : Component, IDamageable {
    int taken = 0;
    void Damage(int amount) override { taken += amount; }
};
struct Item final : Component, ui::IPointerDownHandler, ui::IDragHandler, ui::IPointerUpHandler {
    Vec2 at{0, 0};
    void OnPointerDown(ui::PointerEventData&) override {}
    void OnDrag(ui::PointerEventData& d) override { at += d.delta; }
    void OnPointerUp(ui::PointerEventData&) override {}
};
struct CellDrop final : Component, ui::IDropHandler {
    int drops = 0;
    void OnDrop(ui::PointerEventData&) override { ++drops; }
};

struct BoardScene {
    std::unique_ptr<App> app;
    std::vector<ui::Button*> buttons;
    std::vector<SceneObject*> items, cellModels;
    std::vector<ui::Graphic*> hitGraphics;

    BoardScene() {
        AppOptions o;
        o.headless = true;
        o.seed = 1;
        app = std::make_unique<App>(o);
        SceneRegistry::Register("Bench/FrameLookups", [](engine::Scene&) {});
        SceneManager::LoadSceneImmediate("Bench/FrameLookups");
        auto& canvas = ui::RectTransform::Create("Canvas");
        canvas.GetObject().AddComponent<ui::Canvas>();
        for (int w = 0; w < kWindows; ++w) {
            ui::RectTransform* parent = &ui::RectTransform::Create("Window", &canvas.GetTransform());
            parent->GetObject().AddComponent<ui::Image>();
            parent->GetObject().AddComponent<ui::CanvasGroup>();
            for (int d = 0; d < kPanelDepth; ++d) {
                parent = &ui::RectTransform::Create("Panel", &parent->GetTransform());
                parent->GetObject().AddComponent<ui::Image>();
                if (d == 1) parent->GetObject().AddComponent<ui::CanvasGroup>();
                for (int b = 0; b < kButtonsPerPanel; ++b) {
                    auto& rect = ui::RectTransform::Create("Button", &parent->GetTransform());
                    auto& image = rect.GetObject().AddComponent<ui::Image>();
                    buttons.push_back(&rect.GetObject().AddComponent<ui::Button>());
                    rect.GetObject().AddComponent<Look>();
                    if (static_cast<int>(hitGraphics.size()) < kHitGraphics && d == kPanelDepth - 1)
                        hitGraphics.push_back(&image);
                }
            }
        }
        auto& board = SceneObject::Create("Board");
        for (int c = 0; c < kCells; ++c) {
            auto& cell = SceneObject::Create("Cell", &board.GetTransform());
            cell.AddComponent<Look>();
            cell.AddComponent<CellDrop>();
            auto& model = SceneObject::Create("Model", &cell.GetTransform());
            model.AddComponent<Part>();
            model.AddComponent<Look>();
            cellModels.push_back(&model);
            auto& item = SceneObject::Create("Item", &cell.GetTransform());
            for (int p = 0; p < kPartsPerBottle; ++p)
                item.AddComponent<Part>();
            item.AddComponent<Item>();
            items.push_back(&item);
        }
        auto& track = SceneObject::Create("Track");
        for (int i = 0; i < kBottles; ++i) {
            auto& bottle = SceneObject::Create("Bottle", &track.GetTransform());
            for (int p = 0; p < kPartsPerBottle; ++p)
                bottle.AddComponent<Part>();
            bottle.AddComponent<Look>();
            bottle.AddComponent<Health>();
        }
        app->Tick(1.0f / 60.0f);
    }
};

BoardScene& TheScene() {
    static BoardScene scene;
    return scene;
}

/// What both sides hand the handlers, and what they count so the work is not thrown away.
struct FrameResult {
    int interactable = 0;
    int filters = 0;
    int handlers = 0;
};

void BM_Lookups(benchmark::State& state) {
    BoardScene& s = TheScene();
    ui::PointerEventData data;
    data.delta = {1, 0};
    int frame = 0;
    for (auto _ : state) {
        FrameResult r;
        r.filters += static_cast<int>(ui::UISystem::Current().CollectElements().size());
        for (ui::Button* b : s.buttons) {
            const bool takes = b->CurrentState() != ui::Selectable::State::Disabled;
            b->targetGraphic->SetTint(takes ? b->colors.normal : b->colors.disabled);
            r.interactable += takes ? 1 : 0;
        }
        SceneObject* dragged = s.items[static_cast<std::size_t>(frame % kCells)];
        ui::ExecuteEvents::Execute<ui::IDragHandler>(dragged, [&](ui::IDragHandler& h) { h.OnDrag(data); });
        SceneObject* under = s.cellModels[static_cast<std::size_t>((frame + 5) % kCells)];
        ui::ExecuteEvents::ExecuteHierarchy<ui::IDropHandler>(under,
                                                              [&](ui::IDropHandler& h) { h.OnDrop(data); });
        for (ui::Graphic* g : s.hitGraphics)
            for (const SceneObject* o = &g->GetObject(); o; o = o->Parent())
                r.filters += static_cast<int>(o->GetComponents<ui::IRaycastFilter>().size());
        for (SceneObject* item : s.items)
            r.handlers += item->GetComponent<ui::IDragHandler>() ? 1 : 0;
        benchmark::DoNotOptimize(r);
        ++frame;
    }
}
BENCHMARK(BM_Lookups);

void BM_HeldDirectly(benchmark::State& state) {
    BoardScene& s = TheScene();
    // Gathered once: the groups above each button, the handlers, the filters, the damage handlers.
    std::vector<std::vector<ui::CanvasGroup*>> groupsAbove;
    for (ui::Button* b : s.buttons) {
        groupsAbove.emplace_back();
        for (const SceneObject* o = &b->GetObject(); o; o = o->Parent())
            for (auto* g : o->GetComponents<ui::CanvasGroup>())
                groupsAbove.back().push_back(g);
    }
    std::vector<ui::Graphic*> graphics;
    for (ui::Button* b : s.buttons)
        graphics.push_back(b->targetGraphic.Get());
    std::vector<ui::IDragHandler*> drags;
    for (SceneObject* item : s.items)
        drags.push_back(item->GetComponent<Item>());
    std::vector<ui::IDropHandler*> drops;
    for (SceneObject* model : s.cellModels)
        drops.push_back(model->GetComponentInParent<CellDrop>());
    std::vector<std::size_t> filtersAbove(s.hitGraphics.size(), 0);
    ui::PointerEventData data;
    data.delta = {1, 0};
    int frame = 0;
    for (auto _ : state) {
        FrameResult r;
        r.filters += static_cast<int>(ui::UISystem::Current().CollectElements().size());
        for (std::size_t i = 0; i < s.buttons.size(); ++i) {
            ui::Button* b = s.buttons[i];
            bool takes = b->Interactable() && b->IsLive();
            for (ui::CanvasGroup* g : groupsAbove[i])
                takes = takes && !(g->Enabled() && !g->Interactable());
            graphics[i]->SetTint(takes ? b->colors.normal : b->colors.disabled);
            r.interactable += takes ? 1 : 0;
        }
        ui::IDragHandler* drag = drags[static_cast<std::size_t>(frame % kCells)];
        if (s.items[static_cast<std::size_t>(frame % kCells)]->IsAlive()) drag->OnDrag(data);
        drops[static_cast<std::size_t>((frame + 5) % kCells)]->OnDrop(data);
        for (std::size_t f : filtersAbove)
            r.filters += static_cast<int>(f);
        for (ui::IDragHandler* h : drags)
            r.handlers += h ? 1 : 0;
        benchmark::DoNotOptimize(r);
        ++frame;
    }
}
BENCHMARK(BM_HeldDirectly);

} // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunAll(argc, argv, reporter)) return 1;
    reporter.PrintRatio("lookups_vs_direct", "BM_Lookups", "BM_HeldDirectly", 1.5);
    return reporter.ExitCode();
}
