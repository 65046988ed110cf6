#pragma once
// Plays a tween component on the holder's hits, heals and death (a squash, a flash); each is optional.
// A lethal hit plays the damage tween and then the death tween in the same call.

#include "Gearbox/HealthSystem/AbstractDamageView.h"
#include "engine/core/Ref.h"

namespace Gearbox::Tweens {
class AbstractTween;
}

namespace Gearbox::HealthSystem {

class ChangeHealthTweenView : public AbstractDamageView {
public:
    struct Config {
        engine::Ref<Tweens::AbstractTween> healTween{};
        engine::Ref<Tweens::AbstractTween> damageTween{};
        engine::Ref<Tweens::AbstractTween> deathTween{};
    };
    using AbstractDamageView::Configure;
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void OnDamaged(float value) override;
    void OnHealed(float value) override;
    void OnDied() override;

private:
    Config _config;
};

} // namespace Gearbox::HealthSystem
