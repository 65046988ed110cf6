#pragma once
// The shared list of world-anchored views and of the renderers that place them: targets register a view
// here (created from their template, dependencies injected), renderers register themselves and walk the
// list once per frame, and views whose targets are gone are dropped.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Context;
class Prefab;
} // namespace engine

namespace Gearbox::WorldUI {

class BaseWorldUITarget;
class BaseWorldUIView;
class WorldUIRenderer;

class WorldUIContainer {
public:
    explicit WorldUIContainer(engine::Context& container) : _container(&container) {}

    engine::Event<BaseWorldUIView&> onViewAdded;

    /// Every view, in creation order (destroyed ones until the next CheckDeleted).
    const std::vector<engine::Ref<BaseWorldUIView>>& ViewList() const { return _viewList; }
    /// Kept for callers that want one renderer; not used by the container itself.
    WorldUIRenderer* Renderer() const { return _renderer.Get(); }

    /// Ignored when already registered or when its id is empty.
    void AddRenderer(WorldUIRenderer& renderer);
    /// The first registered renderer with this id (a destroyed one reads as none), or nullptr.
    WorldUIRenderer* GetRenderer(const std::string& id) const;
    void SetActiveRenderer(const std::string& id, bool active);
    /// Creates a view for `target` from `viewTemplate`; nullptr (with an error line) without a usable
    /// template.
    BaseWorldUIView* AddView(BaseWorldUITarget& target, const engine::Prefab* viewTemplate);
    /// Destroys and drops the views whose targets are gone, keeping the order of the others.
    void CheckDeleted();
    engine::Context& Container() const { return *_container; }

private:
    engine::Context* _container;
    std::vector<engine::Ref<BaseWorldUIView>> _viewList;
    engine::Ref<WorldUIRenderer> _renderer;
    std::vector<engine::Ref<WorldUIRenderer>> _renderers;
};

} // namespace Gearbox::WorldUI
