#pragma once
// The health bar that floats over a holder on screen: the health fill follows the holder at once, a
// trailing fill falls after it to show what was just lost, and the bar shows only while it animates or
// while the holder is at or below a low-health fraction. It hides while its holder is dead.

#include "Gearbox/WorldUI/BaseWorldUIView.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class AssetReader;
class SceneObject;
namespace ui {
class Image;
}
} // namespace engine

namespace Gearbox::HealthSystem {

class HealthComponent;

class HealthBarView : public WorldUI::BaseWorldUIView {
public:
    struct Config {
        /// The visible part of the bar.
        engine::Ref<engine::SceneObject> activeObject{};
        /// Filled images, 0..1: the trailing fill and the current health.
        engine::Ref<engine::ui::Image> filledBackground{};
        engine::Ref<engine::ui::Image> filledHealth{};
        /// Fill units per second at which the trailing fill falls.
        float speed = 10.0f;
        float startAnimDelay = 0.2f;
        float endAnimDelay = 0.2f;
        /// Health fraction at or below which the bar stays shown.
        float enablePercent = 0.2f;

        /// The tuned numbers from a scene or config asset, strictly, under the field names above.
        void Read(engine::AssetReader& reader);
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    bool IsEnabled() const override;
    bool IsAnimating() const { return _healthRoutine.IsRunning(); }

protected:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    HealthComponent* Holder() const;
    float HealthPercent() const;
    float HealthFill() const;
    void OnHealthChange(float value);
    void OnDied();
    /// Both fills at the holder's health and the bar shown by the low-health rule, without animation.
    void ShowSteady();
    void UpdateActive();
    engine::Routine HealthAnim();

    Config _config;
    engine::RoutineHandle _healthRoutine;
    bool _prevStateIsDead = false;
};

} // namespace Gearbox::HealthSystem
