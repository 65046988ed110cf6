/*
 * Caches the Text on the component's object at creation; when there is none, it logs an error and
 * GetText returns null.
 */
#include "Gearbox/UserInterfaceManager/AbstractText.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Gearbox::UserInterfaceManager {

void AbstractText::OnCreate() {
    _text = GetComponent<engine::ui::Text>();
    if (!_text) engine::Log::Error("'" + GetObject().Name() + "' has a text component but no Text");
}

} // namespace Gearbox::UserInterfaceManager
