#pragma once
// Base of the cheats dropdowns that switch a saved gameplay mode: the dropdown on the same object shows the
// saved option when created, and each choice is stored in the profile and written at once.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"

class SavedModeDropdown : public engine::Component {
protected:
    void OnCreate() override;
    void OnDestroy() override;
    /// The saved mode as an option index, and storing a chosen one in the profile (not yet written).
    virtual int SavedOption() const = 0;
    virtual void StoreOption(int option) = 0;

private:
    void OnValueChanged(int option);

    engine::Ref<engine::ui::Dropdown> _dropdown;
};
