#include "engine/core/Lifecycle.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Stands in for a component that left a list during or between walks, so the walk needs no check per
// entry. Its hooks are overridden to do nothing (the base ones would try to drop it from the list).
class IdleComponent final : public Component {
protected:
    void Update() override {}
    void LateUpdate() override {}
    void FixedUpdate() override {}
};

} // namespace

Lifecycle::Lifecycle() : _idle(std::make_unique<IdleComponent>()) {}
Lifecycle::~Lifecycle() = default;

void Lifecycle::Register(Component& c) {
    // Not started yet: it joins the lists when Start has run (so it updates from the next frame).
    if (!c._started) return;
    for (int k = 0; k < 3; ++k)
        Add(_lists[k], k, c);
}

void Lifecycle::DropHook(Component& c, ListKind kind) {
    Remove(_lists[kind], kind, c);
}

void Lifecycle::Unregister(Component& c) {
    for (int k = 0; k < 3; ++k)
        Remove(_lists[k], k, c);
}

void Lifecycle::QueueStart(Component& c) {
    if (c._started || c._startQueued) return;
    c._startQueued = true;
    _startQueue.push_back(&c);
}

Component*& Lifecycle::Entry(List& list, int slot) {
    const auto i = static_cast<std::size_t>(slot);
    return i < list.items.size() ? list.items[i] : list.joining[i - list.items.size()];
}

void Lifecycle::Add(List& list, int kind, Component& c) {
    if (c._slots[kind] >= 0) return;
    bool skip = (kind == UpdateList && c._noUpdate) || (kind == LateUpdateList && c._noLateUpdate) ||
                (kind == FixedUpdateList && c._noFixedUpdate);
    if (skip) return;
    // During a walk the walked array must not reallocate under it; the newcomer waits for the next frame.
    std::vector<Component*>& into = list.iterating > 0 ? list.joining : list.items;
    c._slots[kind] = static_cast<int>(list.items.size() + list.joining.size());
    into.push_back(&c);
}

void Lifecycle::Remove(List& list, int kind, Component& c) {
    int slot = c._slots[kind];
    if (slot < 0) return;
    // Compacting at once would make removing n components cost n passes over the list; the gap is closed
    // after the walk (or before the next one) instead, keeping the order of the others.
    Entry(list, slot) = _idle.get();
    c._slots[kind] = -1;
    list.dirty = true;
}

void Lifecycle::Compact(List& list, int kind) {
    if (list.dirty) {
        std::size_t w = 0;
        for (Component* c : list.items) {
            if (c == _idle.get()) continue;
            c->_slots[kind] = static_cast<int>(w);
            list.items[w++] = c;
        }
        list.items.resize(w);
        list.dirty = false;
    }
    for (Component* c : list.joining) {
        if (c == _idle.get()) continue;
        c->_slots[kind] = static_cast<int>(list.items.size());
        list.items.push_back(c);
    }
    list.joining.clear();
}

template <class Call>
void Lifecycle::Run(List& list, int kind, Call call) {
    if (list.iterating == 0) Compact(list, kind);
    ++list.iterating;
    // Components joining during the walk (enabled again after a disable) wait for the next frame, in
    // `joining`; so the array stays put and the walk is a bare loop of hook calls.
    for (Component *const *it = list.items.data(), *const *end = it + list.items.size(); it != end; ++it)
        call(**it);
    if (--list.iterating == 0) Compact(list, kind);
}

void Lifecycle::RunStarts() {
    // Start may enable further components; they start in the same pass.
    for (std::size_t i = 0; i < _startQueue.size(); ++i) {
        Component* c = _startQueue[i];
        if (!c) continue;
        c->_startQueued = false;
        if (c->_started || c->_destroyed || !c->_live) continue;
        c->_started = true;
        c->Start();
        if (c->_live) Register(*c);
    }
    _startQueue.clear();
}

void Lifecycle::RunUpdate() {
    Run(_lists[UpdateList], UpdateList, [](Component& c) { c.Update(); });
}
void Lifecycle::RunLateUpdate() {
    Run(_lists[LateUpdateList], LateUpdateList, [](Component& c) { c.LateUpdate(); });
}
void Lifecycle::RunFixedUpdate() {
    Run(_lists[FixedUpdateList], FixedUpdateList, [](Component& c) { c.FixedUpdate(); });
}

void Lifecycle::Bury(std::unique_ptr<SceneObject> object) {
    // A queued start of a dead component must not run.
    _deadObjects.push_back(std::move(object));
}

void Lifecycle::Bury(std::unique_ptr<Component> component) {
    _deadComponents.push_back(std::move(component));
}

void Lifecycle::FreeGraveyard() {
    // Freeing may destroy further objects (destructors of services); loop until empty.
    while (!_deadObjects.empty() || !_deadComponents.empty()) {
        auto objects = std::move(_deadObjects);
        auto components = std::move(_deadComponents);
        _deadObjects.clear();
        _deadComponents.clear();
        // Dead components in the start queue are already skipped; make sure no pointer survives the free.
        std::erase_if(_startQueue, [](Component* c) { return c->_destroyed; });
        components.clear();
        objects.clear();
    }
}

std::size_t Lifecycle::LiveCount(ListKind kind) const {
    std::size_t n = 0;
    for (const auto* v : {&_lists[kind].items, &_lists[kind].joining})
        for (const Component* c : *v)
            if (c != _idle.get()) ++n;
    return n;
}

} // namespace engine
