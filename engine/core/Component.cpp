/*
 * Moves a component between live and dormant and keeps the lifecycle's lists in step with it. Both
 * moves go through GoLive and GoDormant, which act only on a real change, so OnEnable and
 * OnDisable alternate.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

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
    // Under an inactive object only the flag changes; no hook runs here.
    if (!_object || !_object->ActiveInHierarchy()) return;
    if (enabled) {
        if (!_created) {
            _created = true;
            OnCreate();
        }
        // OnCreate may have disabled the component again. That nested call found nothing live to
        // undo, so without this check the component would go live while disabled.
        if (_enabled) GoLive();
    } else {
        GoDormant();
    }
}

void Component::GoLive() {
    if (_live) return;
    // Set before the hook runs, so a nested GoLive from OnEnable returns at once.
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

void Component::DispatchTriggerEnter(Collider& other) {
    if (_live) OnTriggerEnter(other);
}

void Component::DispatchCollisionEnter(const Collision& collision) {
    if (_live) OnCollisionEnter(collision);
}

} // namespace engine
