/*
 * Shows a gift bursting open: paper and ribbon scraps thrown out at once, and a lid that flies up,
 * tumbles and shrinks away. OnOpened copies the gift's pose, scale and the camera direction into
 * members, since the gift is replaced right after; Update then drives the lid from those copies
 * alone. A negative age means that no lid is flying. There is one lid, so a second gift opened
 * during a flight restarts it at the new place.
 */
#include "game/merge/GiftBurst.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/Gift.h"

void GiftBurst::Start() {
    if (engine::Transform* lid = _config.lid.Get()) lid->GetObject().SetActive(false);
    Gift::onOpened.Subscribe(this, &GiftBurst::OnOpened);
}

void GiftBurst::OnDestroy() {
    Gift::onOpened.Unsubscribe(this, &GiftBurst::OnOpened);
}

float GiftBurst::LidProgress() const {
    const engine::Transform* lid = _config.lid.Get();
    // An idle lid reads 0, the same as one that has just started.
    return lid && lid->GetObject().ActiveInHierarchy() && _age >= 0
               ? engine::math::Clamp01(_age / _config.seconds)
               : 0.0f;
}

void GiftBurst::OnOpened(DraggableObject& gift) {
    const engine::Transform& at = gift.GetTransform();
    _rotation = at.Rotation();
    _up = _rotation * engine::math::Up;
    _scale = at.LossyScale().x;
    const engine::Vec3 centre = at.Position();
    // Half the gift's scaled size above its centre, along its own up: size 2 at scale 0.5 puts the
    // top 0.5 away. The x scale stands for all axes.
    _top = centre + _up * (_config.giftSize * 0.5f * _scale);
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const engine::Vec3 towards = camera->GetTransform().Position() - centre;
        // Without a main camera, or with one exactly at the gift's centre, the previous direction
        // stays; a zero vector cannot be normalized.
        if (glm::length(towards) > 0) _towardsCamera = glm::normalize(towards);
    }
    // The scraps leave over the gift's front half, towards the camera and up.
    const engine::Quat burstFacing =
        engine::math::FromToRotation(engine::math::Up, glm::normalize(_towardsCamera + _up));
    for (engine::ParticleSystem* scraps : {_config.paper.Get(), _config.ribbon.Get()}) {
        if (!scraps) continue;
        scraps->GetTransform().SetPosition(centre);
        scraps->GetTransform().SetRotation(burstFacing);
        scraps->Emit(_config.scraps);
    }
    engine::Transform* lid = _config.lid.Get();
    if (!lid) return;
    lid->GetObject().SetActive(true);
    _age = 0;
    PlaceLid(0);
}

void GiftBurst::Update() {
    engine::Transform* lid = _config.lid.Get();
    if (!lid || _age < 0) return;
    _age += engine::Time::deltaTime;
    // The flight ends before the lid is placed again, so PlaceLid never gets a time of 1 or more
    // from here, where the shrink would reach zero and turn negative.
    if (_age >= _config.seconds) {
        _age = -1;
        lid->GetObject().SetActive(false);
        return;
    }
    PlaceLid(_age / _config.seconds);
}

void GiftBurst::PlaceLid(float t) {
    engine::Transform* lid = _config.lid.Get();
    if (!lid) return;
    // Out fast and slowing, over towards the camera a little so it passes in front of the ball coming out;
    // it keeps its size most of the way and shrinks away at the end.
    const float out = 1.0f - (1.0f - t) * (1.0f - t);
    // Distances scale with the gift, so small and large ones burst alike. At t 0.5 `out` is 1 -
    // 0.25 = 0.75: three quarters of the way in half the time.
    const float edge = _config.giftSize * _scale;
    lid->SetPosition(_top + (_up * _config.rise + _towardsCamera * 0.5f) * (edge * out));
    // Perpendicular to both directions, so the lid tips over towards the camera. It is zero when
    // the camera lies straight along the gift's up, and the lid then flies without tumbling.
    const engine::Vec3 axis = glm::cross(_up, _towardsCamera);
    const engine::Quat turn = glm::length(axis) > 0
                                  ? engine::math::AngleAxis(_config.tumble * out, glm::normalize(axis))
                                  : engine::Quat(1, 0, 0, 0);
    // The turn is applied on the left, so it acts about the world axis on top of the gift's own
    // rotation.
    lid->SetRotation(turn * _rotation);
    // Full size up to t 0.6, then linear to zero: t 0.8 gives 1 - 0.2 / 0.4 = 0.5.
    const float shrink = t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f;
    lid->SetLocalScale(engine::Vec3(_scale * shrink));
}
