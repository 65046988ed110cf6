/*
 * Runs the life of an object and its components: attach, inject, create, go live, go dormant,
 * destroy. Activation is cached per object and flows from parent to child, so a change to an own
 * flag, parent or scene has to be followed by RefreshActivation. Hooks may destroy, move or add
 * things at nearly any step, which is why the walks use copied lists of Refs and test them again
 * after each call. Destroyed objects and components go to the runtime's graveyard instead of being
 * freed on the spot.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/IDisposable.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"

namespace engine {

SceneObject::SceneObject(std::string name, Scene* scene) : _scene(scene) {
    SetName(std::move(name));
}

SceneObject::~SceneObject() {
    // Children are owned and go first; components after.
    _children.clear();
    _components.clear();
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    if (parent) {
        SceneObject& p = parent->GetObject();
        std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name), p._scene));
        SceneObject& ref = *owned;
        owned->AddComponent<Transform>();
        p.AdoptChild(std::move(owned));
        // After adoption, because activation reads the parent's cached state.
        ref.RefreshActivation();
        return ref;
    }
    return SceneManager::GetActiveScene().CreateObject(std::move(name));
}

bool SceneObject::IsUsable(const Component& c) {
    return c.IsAlive();
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    Component& comp = *c;
    comp._object = this;
    _components.push_back(std::move(c));
    if (dynamic_cast<Transform*>(&comp)) {
        if (_transform)
            Log::Error("An object can have only one Transform");
        else
            _transform = static_cast<Transform*>(&comp);
    }
    // On an inactive object the component is only stored; BecomeActive injects and creates it
    // later.
    if (!_activeInHierarchy) return;
    // Added to a live object: collaborators, then creation and enabling right away.
    Ref<Component> alive(comp);
    if (!comp._injected) {
        // Marked before the call, so an activation triggered from inside Inject doesn't inject it
        // a second time.
        comp._injected = true;
        comp.Inject(GetContext());
    }
    if (!alive) return;
    comp._created = true;
    comp.OnCreate();
    // OnCreate may have destroyed or disabled the component, or deactivated the object, so all
    // three are tested again.
    if (alive && comp._enabled && _activeInHierarchy) comp.GoLive();
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active || _destroying) return;
    _activeSelf = active;
    // Under an inactive parent only the own flag changes: the computed state stays false and no
    // hook runs.
    RefreshActivation();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("Layer " + std::to_string(layer) + " of '" + Name() + "' is outside 0-31");
        return;
    }
    if (_layer == layer) return;
    _layer = layer;
    onLayerChanged.Invoke(*this);
}

// During a build an object whose whole chain is switched on gives true here while
// ActiveInHierarchy() is still false.
bool SceneObject::ActiveForLookups() const {
    if (_activeInHierarchy) return true;
    // Outside a build the two agree; inside one only the own flags of the chain decide.
    for (const SceneObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf || o->_destroying || !o->IsAlive()) return false;
    return true;
}

bool SceneObject::ComputeActiveInHierarchy() const {
    if (!_activeSelf || _suspended || _destroying || !IsAlive()) return false;
    // Trusts the parent's cached flag instead of climbing the chain, so a parent must be refreshed
    // before its children. Only roots ask whether the scene is building.
    if (_parent) return _parent->_activeInHierarchy;
    return _scene && !_scene->IsBuilding();
}

void SceneObject::RefreshActivation() {
    bool now = ComputeActiveInHierarchy();
    // Stops the walk too: children depend on this result and their own flags, so an unchanged
    // result leaves them as they are.
    if (now == _activeInHierarchy) return;
    // Stored before the hooks, so they see the new state and a nested refresh with the same result
    // does nothing.
    _activeInHierarchy = now;
    Ref<SceneObject> self(this);
    if (now)
        BecomeActive();
    else
        BecomeInactive();
    if (!self) return;
    // Parent first, then the children; a hook may have reparented or destroyed some of them.
    std::vector<Ref<SceneObject>> kids;
    kids.reserve(_children.size());
    for (auto& c : _children)
        kids.emplace_back(c.get());
    for (auto& k : kids)
        if (k && k->_parent == this) k->RefreshActivation();
}

void SceneObject::BecomeActive() {
    // Three passes over one snapshot: all are injected before any OnCreate, and all created before
    // any goes live, so a hook can rely on its siblings having reached the previous stage. A
    // component added by a hook isn't in the snapshot; Attach takes it through the stages itself.
    std::vector<Ref<Component>> comps;
    comps.reserve(_components.size());
    for (auto& c : _components)
        comps.emplace_back(c.get());
    Context* context = nullptr;
    for (auto& c : comps) {
        if (!c || c->_injected) continue;
        if (!context) context = &GetContext();
        c->_injected = true;
        c->Inject(*context);
    }
    for (auto& c : comps) {
        // If a hook deactivates the object midway, the rest keep _created false and get OnCreate
        // at the next activation.
        if (!c || c->_created || !_activeInHierarchy) continue;
        c->_created = true;
        c->OnCreate();
    }
    for (auto& c : comps)
        if (c && c->_enabled && _activeInHierarchy) c->GoLive();
}

void SceneObject::BecomeInactive() {
    std::vector<Ref<Component>> comps;
    comps.reserve(_components.size());
    for (auto& c : _components)
        comps.emplace_back(c.get());
    for (auto& c : comps)
        if (c) c->GoDormant();
    // Deactivating the object ends the routines of its components.
    for (auto& c : comps)
        if (c) c->StopAllRoutines();
}

void SceneObject::Destroy(SceneObject* object) {
    if (!object || !object->IsAlive() || object->_destroying) return;
    // Hooks run before the object is detached, so they still see its parent and scene.
    object->DestroyHierarchy();
    auto owned = object->DetachOwnership();
    if (owned) Runtime::Current().GetLifecycle().Bury(std::move(owned));
}

void SceneObject::DestroyHierarchy() {
    // Set first, so a hook that destroys this object again returns at once, and activation can't
    // turn it back on.
    _destroying = true;
    // Children first.
    std::vector<Ref<SceneObject>> kids;
    for (auto& c : _children)
        kids.emplace_back(c.get());
    for (auto& k : kids)
        if (k && !k->_destroying) k->DestroyHierarchy();

    bool wasActive = _activeInHierarchy;
    _activeInHierarchy = false;
    // A component destroyed by a hook moves to the graveyard but stays in this list, where the
    // _destroyed checks pass over it.
    std::vector<Component*> comps;
    for (auto& c : _components)
        comps.push_back(c.get());
    // Every component goes dormant before any of them gets OnDestroy.
    for (Component* c : comps)
        if (!c->_destroyed) c->GoDormant();
    (void)wasActive;
    for (Component* c : comps) {
        if (c->_destroyed) continue;
        c->StopAllRoutines();
        c->_destroyed = true;
        // Disposables go before OnDestroy, so that hook must not count on them.
        for (auto& d : c->_disposables)
            d->Dispose();
        c->_disposables.clear();
        // A component that was never created, because its object was never active, gets no
        // OnDestroy.
        if (c->_created) c->OnDestroy();
    }
    // Marked dead only after the last hook, so Refs between sibling components still resolve
    // during OnDestroy. Descendants are already dead by then.
    for (Component* c : comps)
        c->MarkDead();
    MarkDead();
}

void SceneObject::Destroy(Component* component) {
    if (!component || component->_destroyed) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("A Transform cannot be destroyed; destroy its object instead");
        return;
    }
    SceneObject& object = component->GetObject();
    auto& runtime = Runtime::Current();
    // Set before the hooks, so destroying the same component from one of them has no effect.
    component->_destroyed = true;
    component->GoDormant();
    component->StopAllRoutines();
    for (auto& d : component->_disposables)
        d->Dispose();
    component->_disposables.clear();
    if (component->_created) component->OnDestroy();
    component->MarkDead();
    // Searched after the hooks, since they may have added or removed components and shifted
    // positions.
    auto it = std::find_if(object._components.begin(), object._components.end(),
                           [&](const std::unique_ptr<Component>& p) { return p.get() == component; });
    if (it != object._components.end()) {
        auto owned = std::move(*it);
        object._components.erase(it);
        runtime.GetLifecycle().Bury(std::move(owned));
    }
}

std::unique_ptr<SceneObject> SceneObject::DetachOwnership() {
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
        // Null tells the caller there is nothing to bury or adopt.
        if (it == siblings.end()) return nullptr;
        auto owned = std::move(*it);
        siblings.erase(it);
        // Only the parent link is cleared; _scene keeps its old value until the object is adopted
        // elsewhere. The transform is told once the link is gone.
        _parent = nullptr;
        if (_transform) _transform->HierarchyChanged();
        return owned;
    }
    // A root leaving its scene keeps its pose, but mirrors of the scene (physics) must notice it left.
    if (_transform) _transform->HierarchyChanged();
    return _scene ? _scene->ReleaseRoot(*this) : nullptr;
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child, int index) {
    SceneObject& c = *child;
    c._parent = this;
    if (index < 0 || index > static_cast<int>(_children.size())) {
        _children.push_back(std::move(child));
    } else {
        _children.insert(_children.begin() + index, std::move(child));
    }
    // The whole subtree gets the new scene before the transform is told, so its reaction sees the
    // final scene. Activation is left to the caller.
    if (c._scene != _scene) c.SetSceneRecursive(_scene);
    if (c._transform) c._transform->HierarchyChanged();
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& c : _children)
        c->SetSceneRecursive(scene);
}

void SceneObject::NotifyParentChanged() {
    // Walks by index and rereads the size, because a hook may add components and an iterator would
    // not survive the vector growing.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (c->IsAlive()) c->OnTransformParentChanged();
    }
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->NotifyParentChanged();
}

SceneObject* SceneObject::FindChild(const std::string& path) const {
    const SceneObject* current = this;
    std::size_t start = 0;
    // Takes one name per turn: "a/b" looks for "a" from 0, then "b" from 2. The first live match
    // at each level is final, inactive or not: if two children are named "a" and only the second
    // has "b", the result is null. An empty part matches only an unnamed child.
    while (current && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const SceneObject* next = nullptr;
        for (auto& c : current->_children)
            if (c->IsAlive() && c->Name() == part) {
                next = c.get();
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<SceneObject*>(current == this ? nullptr : current);
}

Context& SceneObject::GetContext() const {
    for (const SceneObject* o = this; o; o = o->_parent)
        if (o->_ownContext) return *o->_ownContext;
    if (_scene) return _scene->GetContext();
    return Runtime::Current().ProjectContext();
}

Context& SceneObject::CreateOwnContext() {
    if (!_ownContext) {
        // Starts from the parent, since this object has no context yet. The link is chosen once:
        // later calls return the same context even after the object has moved.
        Context* parentContext =
            _parent ? &_parent->GetContext()
                    : (_scene ? &_scene->GetContext() : &Runtime::Current().ProjectContext());
        _ownContext = std::make_unique<Context>(parentContext, Name());
    }
    return *_ownContext;
}

} // namespace engine
