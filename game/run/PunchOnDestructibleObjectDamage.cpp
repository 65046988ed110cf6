/*
 * Starts a rotation punch from the config and keeps the tween's handle, through which IsShaking
 * turns away hits during the shake.
 */
#include "game/run/PunchOnDestructibleObjectDamage.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void PunchOnDestructibleObjectDamage::OnDamaged() {
    if (IsShaking()) return;
    _tween = engine::tween::PunchRotation(GetTransform(), _config.punch, _config.duration, _config.vibrato,
                                          _config.elasticity);
    _tween.SetEase(_config.type);
}
