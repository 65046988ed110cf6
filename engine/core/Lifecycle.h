#pragma once
// Dispatch of the per-frame hooks over live components, and the graveyard that frees destroyed objects at
// the end of the frame. Update lists are flat arrays of live components that override the hook (a
// component whose hook is the base one is dropped after its first call), so dispatch is one indirect call
// per component and nothing else: a component that leaves a list is replaced by an idle stand-in (the gap
// is closed after the walk), and one that joins during a walk waits in a side array until the walk ends.

#include <memory>
#include <vector>

namespace engine {

class Component;
class SceneObject;

class Lifecycle {
public:
    enum ListKind { UpdateList = 0, LateUpdateList = 1, FixedUpdateList = 2 };

    Lifecycle();
    ~Lifecycle();

    void Register(Component& c);
    void Unregister(Component& c);
    void QueueStart(Component& c);
    /// A component whose hook of this kind is the base one leaves that list.
    void DropHook(Component& c, ListKind kind);

    void RunStarts();
    void RunUpdate();
    void RunLateUpdate();
    void RunFixedUpdate();

    void Bury(std::unique_ptr<SceneObject> object);
    void Bury(std::unique_ptr<Component> component);
    void FreeGraveyard();

    std::size_t LiveCount(ListKind kind) const;

private:
    struct List {
        /// Walked front to back; never grows during a walk, so the walk can hold plain pointers into it.
        std::vector<Component*> items;
        /// Joined during a walk; a slot at or past items.size() indexes here.
        std::vector<Component*> joining;
        int iterating = 0;
        /// Some entry is the idle stand-in.
        bool dirty = false;
    };
    Component*& Entry(List& list, int slot);
    void Add(List& list, int kind, Component& c);
    void Remove(List& list, int kind, Component& c);
    void Compact(List& list, int kind);
    template <class Call>
    void Run(List& list, int kind, Call call);

    /// Takes the place of a component that left a list until the list is compacted; its hooks do nothing.
    std::unique_ptr<Component> _idle;
    List _lists[3];
    std::vector<Component*> _startQueue;
    std::vector<std::unique_ptr<SceneObject>> _deadObjects;
    std::vector<std::unique_ptr<Component>> _deadComponents;
};

} // namespace engine
