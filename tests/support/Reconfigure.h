#pragma once
// Changes some configured fields of a component that is already running, keeping the others: tests use it
// to flip one setting between two steps. `Base` picks the level of a hierarchy whose Config is meant
// (Reconfigure<AbstractTween>(move, ...) edits the timing, not the positions).

namespace testing_support {

template <class Base, class Edit>
void Reconfigure(Base& component, Edit edit) {
    auto config = component.Base::GetConfig();
    edit(config);
    component.Base::Configure(config);
}

} // namespace testing_support
