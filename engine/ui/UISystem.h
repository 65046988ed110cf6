#pragma once
// The interface pass of a frame: after every LateUpdate it places the root canvases over the screen, runs
// the layout groups top-down and brings every rectangle up to date; it collects the live graphics in
// drawing order (root canvases by sorting order, then depth first, later in front) with the alpha of their
// canvas groups, their grayscale and their screen rectangles, and hands the draw list to the drawing
// backend when there is one. Headless there is none, and the state is the same.
//
// The walk order is kept between frames and rebuilt when the interface changes shape: every interface
// component reports becoming live or not and every rectangle its reparenting (MarkDirty), and each pass
// checks that every object still sits at the same place among its parent's children.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/UIDrawCommand.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class Grayscale;
class LayoutGroup;
class RectTransform;

class UISystem final : public Subsystem {
public:
    struct Element {
        Graphic* graphic = nullptr;
        float alpha = 1.0f;
        float grayscale = 0.0f;
        float scale = 1.0f;
        /// False under a canvas group that lets touches through.
        bool blocksRaycasts = true;
        Rect worldRect;
        bool mirrorX = false;
        bool mirrorY = false;
    };
    using DrawHandler = std::function<void(const std::vector<UIDrawCommand>&)>;

    static UISystem& Current();
    /// The interface changed shape (a component became live or not, a rectangle got a new parent).
    static void MarkDirty() { ++s_version; }
    static std::uint64_t Version() { return s_version; }

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    /// Live root canvases, back to front.
    std::vector<Canvas*> RootCanvases() const;

    /// Canvases, layout groups and rectangles brought up to date.
    void UpdateLayout();
    /// Live graphics, back to front, with their rectangles as of now (layout groups are not run).
    const std::vector<Element>& CollectElements();
    /// The draw commands of every live graphic, back to front.
    std::vector<UIDrawCommand> BuildDrawList();
    /// Set by the drawing backend; called from the render phase.
    void SetDrawHandler(DrawHandler handler) { _draw = std::move(handler); }

    void OnAfterLateUpdate() override;
    void OnRender() override;
    int Order() const override { return 100; }

private:
    struct Node {
        SceneObject* object = nullptr;
        SceneObject* parent = nullptr;
        std::size_t childIndex = 0;
        int parentNode = -1;
        Canvas* rootCanvas = nullptr;
        RectTransform* rect = nullptr;
        LayoutGroup* layout = nullptr;
        CanvasGroup* group = nullptr;
        Grayscale* gray = nullptr;
        int firstGraphic = 0;
        int graphicCount = 0;
    };
    struct NodeState {
        float alpha = 1.0f;
        float grayscale = 0.0f;
        float canvasScale = 1.0f;
        bool blocks = true;
        Rect localRect;
        // World pose: position and scale, with a rotation only where some object on the way turns.
        Vec3 position{0, 0, 0};
        Vec3 scale{1, 1, 1};
        Quat rotation{1, 0, 0, 0};
        bool rotated = false;
    };

    bool CacheValid(const std::vector<Canvas*>& roots) const;
    void Rebuild(const std::vector<Canvas*>& roots);
    void Collect(SceneObject& object, int parentNode, Canvas* root);
    void Pass(bool layout);

    static inline std::uint64_t s_version = 1;

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Node> _nodes;
    std::vector<Graphic*> _nodeGraphics;
    std::vector<Canvas*> _cachedRoots;
    std::uint64_t _cachedVersion = 0;
    std::vector<NodeState> _state;
    std::vector<Element> _elements;
    DrawHandler _draw;
};

} // namespace engine::ui
