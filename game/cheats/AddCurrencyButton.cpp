/*
 * Writes the configured amount into the child label each time the button is enabled, and adds that
 * same amount to the configured currency on a click.
 */
#include "game/cheats/AddCurrencyButton.h"

#include "Gearbox/Utilities/TextFormatter.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/save/Currency.h"

void AddCurrencyButton::OnEnable() {
    AbstractButton::OnEnable();
    if (auto* label = GetObject().GetComponentInChildren<engine::ui::Text>())
        label->SetText("Add " +
                       Gearbox::Utilities::TextFormatter::FormatNumber(static_cast<float>(_config.count)) +
                       "<sprite=0>");
}

void AddCurrencyButton::OnButtonClick() {
    Currency::IncreaseValue(_config.type, _config.count);
}
