/*
 * Shows a flash and a ring of sparks where two balls have merged. Start subscribes OnMerged to the
 * board's event and OnDestroy takes it off again. OnMerged moves both effects to the new ball,
 * emits the sparks and starts a tween that takes _strength from 1 to 0; the flash's size and alpha
 * are both computed from that one value.
 */
#include "game/merge/MergeBurst.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager.h"

void MergeBurst::Start() {
    if (engine::MeshRenderer* flash = _config.flash.Get()) flash->GetObject().SetActive(false);
    if (MergeManager* board = _config.board.Get()) board->onMergedInto.Subscribe(this, &MergeBurst::OnMerged);
}

void MergeBurst::OnDestroy() {
    if (MergeManager* board = _config.board.Get())
        board->onMergedInto.Unsubscribe(this, &MergeBurst::OnMerged);
}

float MergeBurst::FlashStrength() const {
    const engine::MeshRenderer* flash = _config.flash.Get();
    // The active state decides first, so a hidden flash reads 0 whatever _strength still holds.
    return flash && flash->GetObject().ActiveInHierarchy() ? _strength : 0.0f;
}

void MergeBurst::OnMerged(DraggableObject& ball) {
    const engine::Vec3 at = ball.GetTransform().Position();
    const int level = ball.Info().Level;
    if (engine::ParticleSystem* ring = _config.ring.Get()) {
        engine::Transform& t = ring->GetTransform();
        t.SetPosition(at);
        // The ring spreads across the view, whichever way the board faces.
        if (const engine::Camera* camera = engine::Camera::Main())
            t.SetRotation(
                engine::math::FromToRotation(engine::math::Up, camera->GetTransform().Position() - at));
        const bool known = level >= 0 && static_cast<std::size_t>(level) < _config.levelColors.size();
        ring->startColor =
            known ? _config.levelColors[static_cast<std::size_t>(level)] : engine::Color::White();
        ring->Emit(_config.sparks);
    }
    engine::MeshRenderer* flash = _config.flash.Get();
    if (!flash) return;
    flash->GetObject().SetActive(true);
    flash->GetTransform().SetPosition(at);
    // An earlier tween left running would keep writing the strength, and its completion would hide
    // the flash in the middle of the new one.
    _flashTween.Kill();
    _strength = 1;
    engine::Ref<engine::MeshRenderer> shown = *flash;
    auto apply = [this, shown](float strength) {
        _strength = strength;
        engine::MeshRenderer* f = shown.Get();
        if (!f) return;
        // Strength 1 gives flashFrom and 0 gives flashTo: with 0.8 and 1.8, half strength gives
        // 1.8 - 1.0 * 0.5 = 1.3.
        const float size = _config.flashTo + (_config.flashFrom - _config.flashTo) * strength;
        f->GetTransform().SetLocalScale(engine::Vec3(size));
        engine::Material& material = f->GetMaterial();
        engine::Color c = material.GetColor();
        c.a = _config.flashAlpha * strength;
        material.SetColor(c);
    };
    // Sets the first size and alpha now, since the flash is already active and may still have the
    // look an earlier fade left.
    apply(1);
    _flashTween = engine::tween::To(
                      *this, [this] { return _strength; }, apply, 0.0f, _config.flashSeconds)
                      .SetEase(engine::tween::Ease::OutQuad)
                      .OnComplete([shown] {
                          if (engine::MeshRenderer* f = shown.Get()) f->GetObject().SetActive(false);
                      });
}
