/*
 * Flattens the object trees under the live root canvases into an array with parents before
 * children, then walks it to derive each object's alpha, grayscale, rectangle and world pose from
 * its parent's. The array is kept between passes and rebuilt when the version counter, the root
 * list or an object's place among its siblings has changed. One pass serves two uses: after the
 * late update it also refreshes the canvases and runs the layout groups, while collecting elements
 * for drawing does neither. Elements come out in array order, which is the drawing order.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentCast.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

UISystem& UISystem::Current() {
    return Runtime::Current().GetOrAddSubsystem<UISystem>();
}

void UISystem::Register(Canvas& canvas) {
    MarkDirty();
    for (auto& c : _canvases)
        if (c.Get() == &canvas) return;
    _canvases.emplace_back(&canvas);
}

void UISystem::Unregister(Canvas& canvas) {
    MarkDirty();
    // Also sweeps out references that have become empty, not just the canvas given.
    std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

std::vector<Canvas*> UISystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (auto& c : _canvases)
        if (c && c->IsLive() && c->IsRootCanvas()) roots.push_back(c.Get());
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        // Equal sorting orders fall back to the sequence number: orders 5, 0, 5 with sequences 1,
        // 2, 3 come out as sequences 2, 1, 3.
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->Sequence() < b->Sequence();
    });
    return roots;
}

bool UISystem::CacheValid(const std::vector<Canvas*>& roots) const {
    // Compared before any node is read, because the nodes hold raw pointers that the loop below
    // follows. The cached version starts at 0 and the counter at 1, so the first pass rebuilds.
    if (_cachedVersion != s_version || roots != _cachedRoots) return false;
    for (const Node& n : _nodes) {
        // A reorder among siblings, or a move the components did not hear of.
        if (n.object->Parent() != n.parent) return false;
        if (n.parent &&
            (n.childIndex >= n.parent->ChildCount() || &n.parent->Child(n.childIndex) != n.object))
            return false;
    }
    return true;
}

void UISystem::Collect(SceneObject& object, int parentNode, Canvas* root) {
    Node n;
    n.object = &object;
    n.parent = object.Parent();
    if (n.parent)
        for (std::size_t i = 0; i < n.parent->ChildCount(); ++i)
            if (&n.parent->Child(i) == &object) n.childIndex = i;
    n.parentNode = parentNode;
    n.rootCanvas = root;
    // An object's graphics are pushed before its children are visited, so they form one unbroken
    // range that a start and a count can describe.
    n.firstGraphic = static_cast<int>(_nodeGraphics.size());
    for (auto& c : object.Components()) {
        Component* comp = c.get();
        if (!comp->IsLive()) continue;
        if (auto* g = ComponentCast::To<Graphic>(comp)) {
            _nodeGraphics.push_back(g);
        } else if (auto* rt = ComponentCast::To<RectTransform>(comp)) {
            // Graphics accumulate, but of each other kind a node keeps one component: the last
            // live one in component order.
            n.rect = rt;
        } else if (auto* cg = ComponentCast::To<CanvasGroup>(comp)) {
            n.group = cg;
        } else if (auto* gs = ComponentCast::To<Grayscale>(comp)) {
            n.gray = gs;
        } else if (auto* lg = ComponentCast::To<LayoutGroup>(comp)) {
            n.layout = lg;
        }
    }
    n.graphicCount = static_cast<int>(_nodeGraphics.size()) - n.firstGraphic;
    // Children get an index and not a pointer, since the recursion grows _nodes and may move its
    // storage.
    const int self = static_cast<int>(_nodes.size());
    _nodes.push_back(n);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (child.IsAlive() && child.ActiveInHierarchy()) Collect(child, self, root);
    }
}

void UISystem::Rebuild(const std::vector<Canvas*>& roots) {
    _nodes.clear();
    _nodeGraphics.clear();
    for (Canvas* c : roots)
        Collect(c->GetObject(), -1, c);
    _cachedRoots = roots;
    _cachedVersion = s_version;
}

void UISystem::Pass(bool layout) {
    const std::vector<Canvas*> roots = RootCanvases();
    // Refreshing comes before the cache check, so a change of shape reported during it is still
    // caught in this pass.
    if (layout)
        for (Canvas* c : roots)
            c->Refresh();
    if (!CacheValid(roots)) Rebuild(roots);
    _elements.clear();
    // Resizing keeps old values, so the loop must write every field of each state, whichever
    // branch it takes.
    _state.resize(_nodes.size());
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        const Node& n = _nodes[i];
        NodeState& s = _state[i];
        const NodeState* ps = n.parentNode >= 0 ? &_state[static_cast<std::size_t>(n.parentNode)] : nullptr;
        s.alpha = ps ? ps->alpha : 1.0f;
        s.blocks = ps ? ps->blocks : true;
        s.grayscale = ps ? ps->grayscale : 0.0f;
        s.canvasScale = ps ? ps->canvasScale : n.rootCanvas->ScaleFactor();
        if (n.group) {
            // Alpha multiplies down the tree (0.5 under 0.5 gives 0.25), and once a group lets
            // touches through, everything below it does too.
            s.alpha *= n.group->alpha;
            s.blocks = s.blocks && n.group->blocksRaycasts;
        }
        // The stronger grayscale wins instead of adding up: 0.3 under 0.8 stays 0.8.
        if (n.gray) s.grayscale = std::max(s.grayscale, n.gray->Amount());
        Transform& t = n.object->GetTransform();
        if (n.rect) {
            if (ps) {
                s.localRect = n.rect->SyncAndRect(ps->localRect, t);
            } else {
                n.rect->Sync();
                s.localRect = n.rect->GetRect();
            }
            // Children come later in the array, so what the group changes on them is picked up in
            // this same pass.
            if (layout && n.layout) n.layout->SetLayout();
        } else {
            s.localRect = {};
        }
        if (!ps) {
            s.position = t.Position();
            s.rotation = t.Rotation();
            s.scale = t.LossyScale();
            s.rotated = s.rotation != Quat(1, 0, 0, 0);
        } else {
            // Interface objects rarely turn: compose position and scale directly, quaternions only on need.
            const Vec3 lp = t.LocalPosition();
            const Quat lr = t.LocalRotation();
            const Vec3 ls = t.LocalScale();
            const bool turns = lr != Quat(1, 0, 0, 0);
            s.rotated = ps->rotated || turns;
            // The parent's scale applies to the offset before its rotation: unrotated at x 100
            // with scale 2, it puts a child at local x 10 at 120.
            s.position = ps->position + (ps->rotated ? ps->rotation * (ps->scale * lp) : ps->scale * lp);
            s.rotation = s.rotated ? ps->rotation * lr : Quat(1, 0, 0, 0);
            s.scale = ps->scale * ls;
        }
        // Skipped only after the state is complete, because children read it even when this object
        // draws nothing.
        if (n.graphicCount == 0) continue;
        const Vec2 pos{s.position.x, s.position.y};
        const Rect& r = s.localRect;
        // A negative scale mirrors the rectangle about the pivot (a hand turned away from the screen edge);
        // the rectangle is kept positive and the picture is flipped instead.
        Rect world{pos.x + r.x * s.scale.x, pos.y + r.y * s.scale.y, r.width * s.scale.x,
                   r.height * s.scale.y};
        const bool mirrorX = world.width < 0, mirrorY = world.height < 0;
        // For example, position 100, r.x -20, width 50 and scale -1 give x 120 and width -50,
        // which becomes x 70 and width 50.
        if (mirrorX) world = {world.x + world.width, world.y, -world.width, world.height};
        if (mirrorY) world = {world.x, world.y + world.height, world.width, -world.height};
        for (int g = 0; g < n.graphicCount; ++g)
            _elements.push_back({_nodeGraphics[static_cast<std::size_t>(n.firstGraphic + g)], s.alpha,
                                 s.grayscale, s.canvasScale, s.blocks, world, mirrorX, mirrorY});
    }
}

void UISystem::UpdateLayout() {
    Pass(true);
}

// The returned reference is to a member that the next pass, of either kind, clears and refills.
const std::vector<UISystem::Element>& UISystem::CollectElements() {
    Pass(false);
    return _elements;
}

std::vector<UIDrawCommand> UISystem::BuildDrawList() {
    std::vector<UIDrawCommand> out;
    for (const Element& e : CollectElements())
        e.graphic->Populate(out, {e.alpha, e.grayscale, e.scale, e.worldRect, e.mirrorX, e.mirrorY});
    return out;
}

void UISystem::OnAfterLateUpdate() {
    UpdateLayout();
}

void UISystem::OnRender() {
    if (!_draw) return;
    _draw(BuildDrawList());
}

} // namespace engine::ui
