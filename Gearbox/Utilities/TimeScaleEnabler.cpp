/*
 * Saves the global time scale before overwriting it; changes made by other code while this is
 * enabled are lost on disable.
 */
#include "Gearbox/Utilities/TimeScaleEnabler.h"

#include "engine/core/Time.h"

namespace Gearbox::Utilities {

void TimeScaleEnabler::OnEnable() {
    _prevTimeScale = engine::Time::timeScale;
    engine::Time::timeScale = _config.enableTimeScale;
}

void TimeScaleEnabler::OnDisable() {
    engine::Time::timeScale = _prevTimeScale;
}

} // namespace Gearbox::Utilities
