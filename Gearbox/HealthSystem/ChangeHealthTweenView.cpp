/*
 * Routes the hit, heal and death handlers of the base to one configured tween each through Play,
 * which skips an unset tween; the amounts are ignored.
 */
#include "Gearbox/HealthSystem/ChangeHealthTweenView.h"

#include "Gearbox/Tweens/AbstractTween.h"

namespace Gearbox::HealthSystem {

namespace {
void Play(const engine::Ref<Tweens::AbstractTween>& tween) {
    if (tween) tween->Execute(true);
}
} // namespace

void ChangeHealthTweenView::OnDamaged(float) {
    Play(_config.damageTween);
}

void ChangeHealthTweenView::OnHealed(float) {
    Play(_config.healTween);
}

void ChangeHealthTweenView::OnDied() {
    Play(_config.deathTween);
}

} // namespace Gearbox::HealthSystem
