/*
 * Ties a dropdown to a saved mode that the derived class reads and stores; each change goes
 * through StoreOption before the profile is saved.
 */
#include "game/cheats/SavedModeDropdown.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/save/GameSaver.h"

void SavedModeDropdown::OnCreate() {
    _dropdown = GetComponent<engine::ui::Dropdown>();
    if (!_dropdown) {
        engine::Log::Error("'" + GetObject().Name() + "' has a mode dropdown component but no Dropdown");
        return;
    }
    // Set without notifying and before subscribing, so showing the saved option does not store it
    // again.
    _dropdown->SetValueWithoutNotify(SavedOption());
    _dropdown->onValueChanged.Subscribe(this, &SavedModeDropdown::OnValueChanged);
}

void SavedModeDropdown::OnDestroy() {
    if (_dropdown) _dropdown->onValueChanged.Unsubscribe(this, &SavedModeDropdown::OnValueChanged);
}

void SavedModeDropdown::OnValueChanged(int option) {
    StoreOption(option);
    GameSaver::SaveChanged();
}
