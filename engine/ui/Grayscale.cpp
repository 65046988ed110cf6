/*
 * Marks the interface dirty whenever the effect is enabled or disabled, and holds its strength
 * within limits.
 */
#include "engine/ui/Grayscale.h"

#include "engine/ui/UISystem.h"

#include <algorithm>

namespace engine::ui {

void Grayscale::OnEnable() {
    UISystem::MarkDirty();
}
void Grayscale::OnDisable() {
    UISystem::MarkDirty();
}

void Grayscale::SetAmount(float amount) {
    _amount = std::clamp(amount, 0.0f, 1.0f);
}

} // namespace engine::ui
