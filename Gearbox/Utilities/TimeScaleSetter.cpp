/*
 * Overwrites the global time scale on enabling, whatever value it held before.
 */
#include "Gearbox/Utilities/TimeScaleSetter.h"

#include "engine/core/Time.h"

namespace Gearbox::Utilities {

void TimeScaleSetter::OnEnable() {
    engine::Time::timeScale = _config.timeScale;
}

} // namespace Gearbox::Utilities
