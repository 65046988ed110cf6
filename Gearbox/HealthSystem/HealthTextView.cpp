#include "Gearbox/HealthSystem/HealthTextView.h"

#include <string>

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Gearbox::HealthSystem {

void HealthTextView::Start() {
    if (!_config.healthComponent) {
        engine::Log::Error("HealthTextView '" + GetObject().Name() + "' has no HealthComponent to show");
        return;
    }
    OnHealthChanged(0.0f);
    _config.healthComponent->onHealthChanged.Subscribe(this, &HealthTextView::OnHealthChanged);
}

void HealthTextView::OnDestroy() {
    if (_config.healthComponent)
        _config.healthComponent->onHealthChanged.Unsubscribe(this, &HealthTextView::OnHealthChanged);
}

// The event's argument is a change or a new value depending on its source; the holder's own value is not.
void HealthTextView::OnHealthChanged(float) {
    if (_text && _config.healthComponent)
        _text->SetText(std::to_string(static_cast<int>(_config.healthComponent->Health())));
}

} // namespace Gearbox::HealthSystem
