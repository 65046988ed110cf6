/*
 * Checks the body on each fixed update until it is gone, lost or at rest. Each of these ends
 * disposes `_disposables`, and OnEnable does not subscribe once that is disposed, which makes the
 * watch single-use.
 */
#include "game/run/RigidbodyDisabler.h"

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rx/Observable.h"

void RigidbodyDisabler::OnEnable() {
    if (!_config.rigid) _config.rigid = GetComponent<engine::Rigidbody>();
    if (!_config.rigid || _disposables.IsDisposed()) return;
    _disposables.Add(engine::rx::EveryFixedUpdate(*this, [this] { Check(); }));
}

void RigidbodyDisabler::OnDisable() {
    _disposables.Dispose();
}

void RigidbodyDisabler::Check() {
    engine::Rigidbody* body = _config.rigid.Get();
    if (!body) {
        _disposables.Dispose();
        return;
    }
    if (!body->IsKinematic() && body->Position().y < _config.lostBelow) {
        // Its disable ends the watch.
        GetObject().SetActive(false);
        return;
    }
    // A kinematic body is left alone but still watched, so it can freeze later once it is dynamic.
    // One slow step is enough; no resting time is awaited.
    if (body->IsKinematic() || glm::length(body->Velocity()) >= _config.minimalVelocity) return;
    body->SetIsKinematic(true);
    body->SetVelocity({0, 0, 0});
    _disposables.Dispose();
}
