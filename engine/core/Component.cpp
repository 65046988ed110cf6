#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/rx/Disposable.h"

namespace engine {

Component::~Component() = default;

void Component::Update() {
    _noUpdate = true;
    Runtime::Current().GetLifecycle().DropHook(*this, Lifecycle::UpdateList);
}
void Component::LateUpdate() {
    _noLateUpdate = true;
    Runtime::Current().GetLifecycle().DropHook(*this, Lifecycle::LateUpdateList);
}
void Component::FixedUpdate() {
    _noFixedUpdate = true;
    Runtime::Current().GetLifecycle().DropHook(*this, Lifecycle::FixedUpdateList);
}

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _destroyed) return;
    _enabled = enabled;
    if (!_object || !_object->ActiveInHierarchy()) return;
    if (enabled) {
        if (!_created) {
            _created = true;
            OnCreate();
        }
        if (_enabled) GoLive();
    } else {
        GoDormant();
    }
}

void Component::GoLive() {
    if (_live) return;
    _live = true;
    auto& lifecycle = Runtime::Current().GetLifecycle();
    lifecycle.Register(*this);
    lifecycle.QueueStart(*this);
    OnEnable();
}

void Component::GoDormant() {
    if (!_live) return;
    _live = false;
    Runtime::Current().GetLifecycle().Unregister(*this);
    OnDisable();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_destroyed || !_object || !_object->ActiveInHierarchy()) {
        Log::Error("A routine can't be started on '" + (_object ? _object->Name() : std::string("?")) +
                   "' because the object is inactive");
        return {};
    }
    return Runtime::Current().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (auto task = handle.Task()) Runtime::Current().Routines().Stop(task);
}

void Component::StopAllRoutines() {
    Runtime::Current().Routines().StopAllOf(*this);
}

void Component::AddDisposable(const rx::Disposable& d) {
    if (!d.State()) return;
    if (_destroyed) {
        d.State()->Dispose();
        return;
    }
    std::erase_if(_disposables, [](const std::shared_ptr<IDisposable>& s) { return s->IsDisposed(); });
    _disposables.push_back(d.State());
}

void Component::DispatchTriggerEnter(Collider& other) {
    if (_live) OnTriggerEnter(other);
}

void Component::DispatchCollisionEnter(const Collision& collision) {
    if (_live) OnCollisionEnter(collision);
}

} // namespace engine
