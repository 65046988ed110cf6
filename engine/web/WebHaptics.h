#pragma once
// Haptics in the page: each pattern as a short vibration (navigator.vibrate) where the browser has it,
// nothing where it has not (desktop browsers, iOS Safari). Unknown pattern numbers play nothing, as on the
// desktop.

#include <vector>

#include "engine/services/IHaptics.h"

namespace engine {

class WebHaptics : public IHaptics {
public:
    void Play(HapticPattern pattern) override;
    void Vibrate() override;

    /// The vibration of a pattern: on and off times in milliseconds, starting with on (empty: none).
    static std::vector<int> PatternMilliseconds(HapticPattern pattern);
};

} // namespace engine
