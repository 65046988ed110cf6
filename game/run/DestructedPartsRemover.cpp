/*
 * Collects the pieces a break hands over, freezes them as they come to rest, and clears them after
 * a delay. The break event fills _bodies and _parts, starts the per-frame Settle and sets the
 * timer for Clear, which stops Settle and sinks, fades or switches off the pieces. Settle works on
 * the bodies and the clearing mostly on the renderers, so a piece without a renderer can still
 * settle.
 */
#include "game/run/DestructedPartsRemover.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/rx/Observable.h"
#include "engine/tween/Tweens.h"
#include "game/run/HandlerObject.h"
#include "game/save/GameSaver.h"

void DestructedPartsRemover::Inject(engine::Context& context) {
    _obj = HandlerObject::Find(context, GetObject());
}

void DestructedPartsRemover::Start() {
    if (_obj) _obj->onDestructedParts.Subscribe(this, &DestructedPartsRemover::OnDestructedParts);
}

void DestructedPartsRemover::OnDestroy() {
    if (_obj) _obj->onDestructedParts.Unsubscribe(this, &DestructedPartsRemover::OnDestructedParts);
}

void DestructedPartsRemover::OnDestructedParts(const std::vector<DestructedPart>& parts) {
    for (const DestructedPart& part : parts) {
        if (!part.Rigid) continue;
        // A body is kept even when its renderer is missing, so _parts can be shorter than _bodies;
        // never use one index for both.
        _bodies.emplace_back(part.Rigid);
        if (auto* renderer = part.Rigid->GetObject().GetComponent<engine::MeshRenderer>())
            _parts.emplace_back(renderer);
        else
            engine::Log::Error("DestructedPartsRemover: a piece of '" + GetObject().Name() +
                               "' has no mesh renderer");
    }
    // Settle reads _stillFor by the index of _bodies, so the two must keep equal length.
    _stillFor.assign(_bodies.size(), 0.0f);
    if (_settling.IsDisposed()) _settling = engine::rx::EveryUpdate(*this, [this] { Settle(); });
    // Owned by this component: it ends with the scene or with the object.
    engine::rx::Timer(*this, _config.delay, [this] { Clear(); });
}

void DestructedPartsRemover::Settle() {
    const float dt = engine::Time::deltaTime;
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        engine::Rigidbody* body = _bodies[i].Get();
        // Frozen pieces have left the world, so this also skips those already dealt with.
        if (!body || body->IsKinematic() || !body->IsInWorld()) continue;
        if (body->Position().y < _config.lostBelow) {
            // Out of the world with its object: nothing simulates it any more, nor is it cleared later.
            body->GetObject().SetActive(false);
            continue;
        }
        const bool still = glm::length(body->Velocity()) < kSettleSpeed &&
                           glm::length(body->AngularVelocity()) < kSettleAngularSpeed;
        // One faster frame starts the count again. With frames of 0.03 s the sum runs 0.03, 0.06,
        // 0.09, 0.12, so the piece freezes on the fourth still frame in a row.
        _stillFor[i] = still ? _stillFor[i] + dt : 0.0f;
        if (_stillFor[i] < kSettleSeconds) continue;
        // At rest, as if asleep for good; it shows where it lies.
        body->Sleep();
        LeavePhysics(*body);
    }
}

void DestructedPartsRemover::LeavePhysics(engine::Rigidbody& body) {
    // Takes in each collider under the piece, not just the one named in its DestructedPart.
    for (auto* collider : body.GetObject().GetComponentsInChildren<engine::Collider>())
        collider->SetEnabled(false);
    body.SetEnabled(false);
}

bool DestructedPartsRemover::IsFrozen(const engine::Rigidbody& body) {
    // A lost piece is inactive and a sinking one kinematic, so neither counts as frozen although
    // the sinking one's body is disabled too.
    return !body.Enabled() && body.GetObject().ActiveSelf() && !body.IsKinematic();
}

void DestructedPartsRemover::Clear() {
    _settling.Dispose();
    // The profile is read when the delay ends, so a switch made while the pieces lie there still
    // counts.
    switch (GameSaver::Save().RemovePartsType) {
    case RemoveDestructedPartsType::Move:
        Sink();
        break;
    case RemoveDestructedPartsType::Alpha:
        Fade();
        break;
    case RemoveDestructedPartsType::Disable:
        for (const auto& part : _parts)
            if (part) part->GetObject().SetActive(false);
        break;
    }
}

void DestructedPartsRemover::Sink() {
    // A sinking piece is on its way out: it leaves the physics world at once, so nothing lands on it, nor
    // does the simulation follow it down through the track.
    for (const auto& body : _bodies) {
        // Pieces lost below lostBelow are already off and stay out of the sinking.
        if (!body || !body->GetObject().ActiveSelf()) continue;
        body->SetIsKinematic(true);
        LeavePhysics(*body);
    }
    for (const auto& part : _parts) {
        if (!part || !part->GetObject().ActiveSelf()) continue;
        engine::Transform& transform = part->GetTransform();
        // The callback runs a second later, so it holds a Ref and checks that the piece still
        // exists.
        const engine::Ref<engine::SceneObject> piece(part->GetObject());
        // A piece at height 0.5 ends at -1.5.
        engine::tween::MoveY(transform, transform.Position().y - kSinkDepth, kClearSeconds)
            .OnComplete([piece] {
                if (piece) piece->SetActive(false);
            });
    }
}

void DestructedPartsRemover::Fade() {
    engine::MeshRenderer* first = nullptr;
    for (const auto& part : _parts)
        if ((first = part.Get())) break;
    if (!first) {
        engine::Log::Error("DestructedPartsRemover: nothing to fade on '" + GetObject().Name() + "'");
        return;
    }
    for (const auto& part : _parts)
        if (part) part->GetMaterial().renderMode = engine::Material::RenderMode::Transparent;
    // One tween drives all the pieces, so they share the alpha of the first one that still exists.
    const float start = first->GetMaterial().GetColor().a;
    // The tween gets its own copy of the list and does not depend on the member afterwards.
    auto parts = _parts;
    engine::tween::To(
        *this, [start] { return start; },
        [parts](float alpha) {
            for (const auto& part : parts) {
                if (!part) continue;
                engine::Material& material = part->GetMaterial();
                engine::Color c = material.GetColor();
                c.a = alpha;
                material.SetColor(c);
            }
        },
        0.0f, kClearSeconds);
}
