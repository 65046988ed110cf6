#include "engine/ui/WorldRaycaster.h"

#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

void WorldRaycaster::OnEnable() {
    EventSystem::Current().AddRaycaster(*this);
}

void WorldRaycaster::OnDisable() {
    // At shutdown the event system may already be gone; there is nothing left to take this out of then.
    if (auto* es = Runtime::Current().FindSubsystem<EventSystem>()) es->RemoveRaycaster(*this);
}

} // namespace engine::ui
