/*
 * Physics steps cast the ray and store the hit; frames only read the stored result to place or
 * hide the shadow.
 */
#include "game/run/FakeShadowUpdater.h"

#include <glm/geometric.hpp>

#include "engine/core/Ray.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

void FakeShadowUpdater::Start() {
    if (_config.shadow) _config.shadow->SetParent(nullptr, true);
}

void FakeShadowUpdater::FixedUpdate() {
    const engine::Ray down(GetTransform().Position(), {0, -1, 0});
    _hasHit = engine::Physics::Raycast(down, _hit, kRayLength, _config.mask,
                                       engine::QueryTriggerInteraction::Ignore);
}

void FakeShadowUpdater::Update() {
    engine::Transform* shadow = _config.shadow.Get();
    if (!shadow) return;
    engine::SceneObject& object = shadow->GetObject();
    if (object.ActiveSelf() != _hasHit) object.SetActive(_hasHit);
    if (!_hasHit) return;
    // A zero normal is not divided: the shadow then lies exactly on the point and keeps its
    // rotation. With ground at height 0 and an upward normal, it lies at 0.1.
    const float length = glm::length(_hit.normal);
    const engine::Vec3 normal = length > 0 ? _hit.normal / length : engine::Vec3(0, 0, 0);
    shadow->SetPosition(_hit.point + normal * kLift);
    if (length > 0) shadow->LookAt(_hit.point + normal);
}
