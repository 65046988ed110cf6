#pragma once
// A node of a scene: a name, a layer (0-31), an own active flag, a Transform, components and (through the
// transform hierarchy) children, all owned by it. Root objects are owned by their Scene.
//
// Destroy takes effect at once: hooks run (children first, then the object; per component OnDisable then
// OnDestroy), every Ref to the object, its components and its descendants reads none, and the object
// leaves its parent and scene. The memory is freed at the end of the frame, so callers on the stack are safe.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Transform;
class Scene;
class Context;

class SceneObject : public Object {
public:
    /// A new active object in the active scene, or under `parent` (in the parent's scene).
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    static void Destroy(SceneObject* object);
    static void Destroy(Component* component);

    ~SceneObject() override;

    Transform& GetTransform() const { return *_transform; }
    Scene* GetScene() const { return _scene; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Active in hierarchy, or will be once the build it is part of completes (its own flag and every
    /// ancestor's are on): the lookups count such an object as active, so installers and Inject can find
    /// the parts of a hierarchy under construction.
    bool ActiveForLookups() const;
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = ComponentCast::To<T>(c.get()); t && IsUsable(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = ComponentCast::To<T>(c.get()); t && IsUsable(*c)) out.push_back(t);
        return out;
    }
    /// Depth first, this object first. Inactive objects are searched only with includeInactive; a hierarchy
    /// that is inactive only because it is being built counts as active (see ActiveForLookups).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveForLookups()) return nullptr;
        return FindInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        if (includeInactive || ActiveForLookups()) CollectInChildren(out, includeInactive);
        return out;
    }
    /// This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    std::size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(std::size_t i) const { return *_children[i]; }
    SceneObject* Parent() const { return _parent; }
    /// Direct child by name, or a path "a/b/c" of names.
    SceneObject* FindChild(const std::string& path) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The dependency context of this object: its own sub-context, else the nearest ancestor's, else the
    /// scene's, else the project's.
    Context& GetContext() const;
    /// Gives this object's hierarchy a sub-context of its own (object installers).
    Context& CreateOwnContext();
    Context* OwnContext() const { return _ownContext.get(); }

    /// Raised after an object's layer changes (physics re-filters its colliders at once).
    static inline Event<SceneObject&> onLayerChanged;

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend class Instantiator;
    friend class BuildTransaction;
    friend class Runtime;

    SceneObject(std::string name, Scene* scene);
    static bool IsUsable(const Component& c);

    void Attach(std::unique_ptr<Component> c);
    /// Whether a child of an object that counts as active for lookups counts too.
    bool ActiveForLookupsBelowActive() const { return _activeInHierarchy || (_activeSelf && !_destroying); }
    // Both walks start on an object that counts as active for lookups (or includeInactive).
    template <class T>
    T* FindInChildren(bool includeInactive) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : _children)
            if (child->IsAlive() && (includeInactive || child->ActiveForLookupsBelowActive()))
                if (auto* t = child->FindInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        for (auto& c : _components)
            if (auto* t = ComponentCast::To<T>(c.get()); t && IsUsable(*c)) out.push_back(t);
        for (auto& child : _children)
            if (child->IsAlive() && (includeInactive || child->ActiveForLookupsBelowActive()))
                child->CollectInChildren(out, includeInactive);
    }

    bool ComputeActiveInHierarchy() const;
    void RefreshActivation();
    void BecomeActive();
    void BecomeInactive();
    void DestroyHierarchy();
    void SetSceneRecursive(Scene* scene);
    void NotifyParentChanged();
    /// Removes this object from its parent's children or its scene's roots and hands back ownership.
    std::unique_ptr<SceneObject> DetachOwnership();
    void AdoptChild(std::unique_ptr<SceneObject> child, int index = -1);

    std::string _tag = "Untagged";
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::unique_ptr<Context> _ownContext;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _suspended = false; // being built by the instantiator: inactive until injected
    bool _destroying = false;
};

} // namespace engine

template <class T>
T* engine::Component::GetComponent() const {
    return _object->GetComponent<T>();
}
