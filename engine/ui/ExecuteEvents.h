#pragma once
// Delivery of one pointer event to the live handlers of an object, or of the first object from a start
// object upwards that has one.

#include "engine/core/ComponentCast.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

class ExecuteEvents {
public:
    /// Calls `fn(handler)` on every live component of `object` implementing H; true if there was one.
    template <class H, class F>
    static bool Execute(SceneObject* object, F&& fn) {
        if (!object || !object->IsAlive()) return false;
        // Collect first: a handler may add or remove components.
        std::vector<Ref<Component>> targets;
        for (auto& c : object->Components())
            if (c->IsLive() && ComponentCast::To<H>(c.get())) targets.emplace_back(c.get());
        for (auto& t : targets)
            if (t && t->IsLive()) fn(*ComponentCast::To<H>(t.Get()));
        return !targets.empty();
    }

    /// The first object from `start` upwards with a live H.
    template <class H>
    static SceneObject* GetEventHandler(SceneObject* start) {
        for (SceneObject* o = start; o; o = o->Parent())
            for (auto& c : o->Components())
                if (c->IsLive() && ComponentCast::To<H>(c.get())) return o;
        return nullptr;
    }

    /// Executes on the first object from `start` upwards with a live H; returns it (or nullptr).
    template <class H, class F>
    static SceneObject* ExecuteHierarchy(SceneObject* start, F&& fn) {
        SceneObject* target = GetEventHandler<H>(start);
        if (target) Execute<H>(target, fn);
        return target;
    }
};

} // namespace engine::ui
