/*
 * Drives two fill images and the visibility of the bar from the holder found through the view's
 * target. Init subscribes to the holder and OnDestroy unsubscribes; in between, a health event
 * sets the health fill at once and restarts HealthAnim, which lowers the trailing fill frame by
 * frame. A death only sets a flag, which makes the next health event redraw the bar without
 * animation.
 */
#include "Gearbox/HealthSystem/HealthBarView.h"

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "Gearbox/HealthSystem/HealthTarget.h"
#include "engine/assets/AssetReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Gearbox::HealthSystem {

void HealthBarView::Config::Read(engine::AssetReader& r) {
    r.Field("speed", speed);
    r.Field("startAnimDelay", startAnimDelay);
    r.Field("endAnimDelay", endAnimDelay);
    r.Field("enablePercent", enablePercent);
}

HealthComponent* HealthBarView::Holder() const {
    // The cast gives null both for a missing target and for one of another type, so callers have a
    // single case to test.
    auto* target = dynamic_cast<HealthTarget*>(Target());
    return target ? target->HealthComponent() : nullptr;
}

float HealthBarView::HealthPercent() const {
    const HealthComponent* h = Holder();
    // Without a holder, or with a maximum of 0 that cannot be divided by, the bar counts as full.
    if (!h || h->MaxHealth() <= 0.0f) return 1.0f;
    return h->Health() / h->MaxHealth();
}

void HealthBarView::Init() {
    HealthComponent* h = Holder();
    if (!h) {
        engine::Log::Error("HealthBarView '" + GetObject().Name() +
                           "': its target is no HealthTarget with a HealthComponent");
        return;
    }
    h->onHealthChanged.Subscribe(this, &HealthBarView::OnHealthChange);
    h->onDied.Subscribe(this, &HealthBarView::OnDied);
    ShowSteady();
}

// A bar that comes back (its holder re-shown, or revived) shows the holder as it is now; an animation cut
// short by the hiding would otherwise leave a stale trailing fill and a bar stuck on screen.
void HealthBarView::OnEnable() {
    ShowSteady();
}

void HealthBarView::OnDisable() {
    _healthRoutine.Reset();
}

void HealthBarView::OnDestroy() {
    if (HealthComponent* h = Holder()) {
        h->onHealthChanged.Unsubscribe(this, &HealthBarView::OnHealthChange);
        h->onDied.Unsubscribe(this, &HealthBarView::OnDied);
    }
}

bool HealthBarView::IsEnabled() const {
    const HealthComponent* h = Holder();
    return BaseWorldUIView::IsEnabled() && h && !h->IsDead();
}

void HealthBarView::OnDied() {
    // ApplyDamage sends the change event before onDied, so the lethal hit is handled before this
    // flag is set. The flag is used up by the next change, such as the one a reset sends.
    _prevStateIsDead = true;
}

void HealthBarView::UpdateActive() {
    if (_config.activeObject) _config.activeObject->SetActive(HealthPercent() <= _config.enablePercent);
}

void HealthBarView::ShowSteady() {
    const float percent = HealthPercent();
    if (_config.filledBackground) _config.filledBackground->SetFillAmount(percent);
    if (_config.filledHealth) _config.filledHealth->SetFillAmount(percent);
    UpdateActive();
}

void HealthBarView::OnHealthChange(float) {
    if (_prevStateIsDead) {
        _prevStateIsDead = false;
        if (_healthRoutine.IsRunning()) StopRoutine(_healthRoutine);
        _healthRoutine.Reset();
        ShowSteady();
        return;
    }
    UpdateActive();
    if (_config.filledHealth) _config.filledHealth->SetFillAmount(HealthPercent());
    // One animation at a time: a second hit starts the delay again, and the trailing fill goes on
    // from where it stood.
    if (_healthRoutine.IsRunning()) StopRoutine(_healthRoutine);
    _healthRoutine.Reset();
    // A bar that is inactive starts no animation; OnEnable redraws it when it returns.
    if (GetObject().ActiveInHierarchy()) _healthRoutine = StartRoutine(HealthAnim());
}

// Reads the fill back from the image when there is one, so the trailing fill stops at the health
// as displayed.
float HealthBarView::HealthFill() const {
    return _config.filledHealth ? _config.filledHealth->FillAmount() : HealthPercent();
}

engine::Routine HealthBarView::HealthAnim() {
    if (_config.activeObject) _config.activeObject->SetActive(true);
    co_await engine::Wait(_config.startAnimDelay);
    if (_config.filledBackground) {
        // The running value is kept unclamped, so the loop ends even when the image clamps its fill.
        float c = _config.filledBackground->FillAmount();
        // The goal is read again on each pass. At speed 10, a fall from 1.0 to 0.5 takes about
        // 0.05 seconds.
        while (c > HealthFill()) {
            co_await engine::NextFrame();
            c -= engine::Time::deltaTime * _config.speed;
            if (_config.filledBackground) _config.filledBackground->SetFillAmount(c);
        }
        // After a heal the trailing fill is below the health: it snaps up here.
        if (_config.filledBackground) _config.filledBackground->SetFillAmount(HealthFill());
    }
    co_await engine::Wait(_config.endAnimDelay);
    // Ends the forced display from the start of the routine: the bar now stays only at or below
    // enablePercent.
    UpdateActive();
    _healthRoutine.Reset();
}

} // namespace Gearbox::HealthSystem
