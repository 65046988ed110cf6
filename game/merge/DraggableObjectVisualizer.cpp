/*
 * Runs an item's scale animations and its flight to a position. Scale animations share one slot:
 * each first stops the running one through CheckScaleTween, then starts its own and stores it
 * through KeepScaleTween. The flight is a separate tween outside that slot, so a scale animation
 * does not stop it. Move and EndMove bracket the moving flag, which DraggableObject reads to
 * refuse drags in flight.
 */
#include "game/merge/DraggableObjectVisualizer.h"

#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/tween/Tweens.h"
#include "game/merge/MergeVisualizerConfig.h"

void DraggableObjectVisualizer::Inject(engine::Context& context) {
    _visualizerConfig = &context.Resolve<MergeVisualizerConfig>();
}

bool DraggableObjectVisualizer::IsScaleTweenPlaying() const {
    return _scaleTween && _scaleTween.IsPlaying();
}

void DraggableObjectVisualizer::Spawn() {
    // Back to scale 1 first, so a punch does not build on the size an interrupted animation left
    // behind.
    CheckScaleTween(true);
    PlayPunchTween(_visualizerConfig->SpawnSettings);
}

void DraggableObjectVisualizer::StartDrag() {
    CheckScaleTween(true);
    const auto& s = _visualizerConfig->StartDragScaleSettings;
    // The setting is an increment over 1: a Scale of 0.2 grows the item to 1.2.
    PlayScaleTween(1 + s.Scale, s.Duration, s.Type);
}

void DraggableObjectVisualizer::EndDrag() {
    // No reset here: at scale 1 already, the shrink would have nothing left to show.
    CheckScaleTween(false);
    const auto& s = _visualizerConfig->EndDragScaleSettings;
    PlayScaleTween(1, s.Duration, s.Type);
}

void DraggableObjectVisualizer::Click() {
    CheckScaleTween(true);
    PlayPunchTween(_visualizerConfig->ClickSettings);
}

void DraggableObjectVisualizer::Merged() {
    CheckScaleTween(true);
    PlayPunchTween(_visualizerConfig->MergeSettings);
}

// Also called without a flight, when DraggableObject::Move places an item at once; clearing the
// flag is then harmless.
void DraggableObjectVisualizer::EndMove() {
    CheckScaleTween(true);
    PlayPunchTween(_visualizerConfig->EndMoveSettings);
    _isMoving = false;
}

void DraggableObjectVisualizer::Move(const engine::Vec3& position, std::function<void()> action) {
    _isMoving = true;
    const auto& s = _visualizerConfig->MoveToCellSettings;
    // A tween of this object's transform: killed with the item, so the arrival never runs for a dead one.
    engine::tween::Move(GetTransform(), position, s.Duration).SetEase(s.Type).OnComplete([this, action] {
        // Runs before `action`, so the action finds the item already landed, with IsMoving false.
        EndMove();
        if (action) action();
    });
}

void DraggableObjectVisualizer::CheckScaleTween(bool resetScale) {
    if (_scaleTween && _scaleTween.IsPlaying()) _scaleTween.Kill();
    _scaleTween = {};
    if (resetScale) GetTransform().SetLocalScale({1, 1, 1});
}

void DraggableObjectVisualizer::PlayScaleTween(float to, float duration, engine::tween::Ease ease) {
    KeepScaleTween(engine::tween::Scale(GetTransform(), to, duration).SetEase(ease));
}

void DraggableObjectVisualizer::PlayPunchTween(const PunchTweenSettings& s) {
    const engine::Vec3 punch(s.Scale, s.Scale, s.Scale);
    KeepScaleTween(engine::tween::PunchScale(GetTransform(), punch, s.Duration, s.Vibrato, s.Elastity)
                       .SetEase(s.Type, static_cast<float>(s.Vibrato), s.Elastity));
}

void DraggableObjectVisualizer::KeepScaleTween(engine::tween::Tween tween) {
    _scaleTween = tween;
    // Cleared on completion only if it is still the current one: a later animation may have replaced it.
    // The callback names its tween by address, so the tween does not keep itself alive.
    const engine::tween::TweenCore* core = tween.Core();
    tween.OnComplete([this, core] {
        // For example, if EndDrag has replaced the growing tween of StartDrag, a completion of the
        // old one finds another address here and leaves the shrinking tween in its slot.
        if (_scaleTween.Core() == core) _scaleTween = {};
    });
}
