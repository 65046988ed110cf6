#pragma once
// Base of every behaviour attached to a scene object. The runtime calls its hooks: Inject (collaborators
// from the dependency context), OnCreate (once, the first time the object is active in hierarchy),
// OnEnable/OnDisable (becoming live or not), Start (once, before the first Update), Update, LateUpdate,
// FixedUpdate, the contact hooks and OnDestroy. A component is live when it is enabled and its object is
// active in hierarchy.
//
// Configured fields (what a designer tunes: durations, sizes, offsets, collaborators picked in a template)
// have one way in. A component that has them declares a nested aggregate `struct Config` holding exactly
// those fields with their defaults, keeps it private, and exposes `void Configure(const Config&)` and
// `const Config& GetConfig() const`. A scene or template builder writes
//     tween.Configure({.duration = 0.3f, .easeType = Ease::OutBack});
// naming only what differs from the defaults; every field has an initialiser (`{}` at least), which is what
// lets a builder leave it out without a warning. A subclass with its own fields declares its own Config and
// `using Base::Configure;`, so each call names the fields of one level and the designators pick the overload;
// its GetConfig hides the base's, read as `Base::GetConfig()`. Configure is for building; setters that
// gameplay calls while running stay separate, and a component whose live state starts from a configured value
// copies it in Configure. A Config of plain values may also offer `void Read(AssetReader&)` reading the same
// field names, so a scene asset can carry it as a nested record (AssetReader::Field reads it strictly:
// unknown keys and wrong types are errors).

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
class Transform;
class Context;
class Collider;
struct Collision;
class Routine;
class RoutineHandle;
struct RoutineTask;
class IDisposable;
namespace rx {
class Disposable;
}

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject& GetObject() const { return *_object; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in hierarchy.
    bool IsLive() const { return _live; }

    template <class T>
    T* GetComponent() const;

    /// Starts a routine owned by this component; it runs at once up to its first wait. Routines end when the
    /// object is deactivated or destroyed (disabling the component alone does not stop them). Starting one
    /// on an inactive object logs an error and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    /// Disposes the subscription when this component is destroyed (alone or with its object); one added to
    /// a component that is already destroyed is disposed at once.
    void AddDisposable(const rx::Disposable& d);

    // Contact delivery (used by physics after each step): calls the hook only on a live component.
    void DispatchTriggerEnter(Collider& other);
    void DispatchCollisionEnter(const Collision& collision);

protected:
    virtual void Inject(Context&) {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The base hooks take the component off their list at their first call, so a component pays only for
    // the hooks it overrides.
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    /// The object (or an ancestor) got a new parent.
    virtual void OnTransformParentChanged() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    /// Becomes live: joins the update lists, queues Start, OnEnable. Nothing when already live.
    void GoLive();
    /// Stops being live: leaves the update lists, OnDisable. Nothing when not live.
    void GoDormant();

    friend class Lifecycle;
    friend class Instantiator;
    friend class BuildTransaction;
    friend class RoutineScheduler;
    friend class ObjectInstaller;
    friend class SceneInstaller;
    friend class ComponentCast;

    // What a build asks of every component, kept as a byte so it costs no type query.
    enum class Role : unsigned char { Plain, ObjectInstaller, SceneInstaller };

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _live = false;
    bool _injected = false;
    bool _created = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false;
    bool _noUpdate = false;
    bool _noLateUpdate = false;
    bool _noFixedUpdate = false;
    Role _role = Role::Plain;
    int _classKey = -1;           // ComponentCast's number for this component's class, from its first lookup
    int _slots[3] = {-1, -1, -1}; // update, late update, fixed update lists
    std::vector<std::shared_ptr<RoutineTask>> _routines;
    std::vector<std::shared_ptr<IDisposable>> _disposables;
    std::size_t _disposablesSweepAt = 8;
};

} // namespace engine

#include "engine/core/SceneObject.h"
