#pragma once
// The desktop stand-in for the haptics library: a desktop has no motor, so every pattern played and every
// plain vibration is recorded in order (and logged at debug level) for tests and developers to inspect.

#include <vector>

#include "engine/platform/services/IHaptics.h"

namespace engine {

class DesktopHaptics : public IHaptics {
public:
    /// One thing felt: a pattern, or the plain vibration.
    struct Played {
        bool vibration = false;
        HapticPattern pattern = HapticPattern::None;
        long frame = 0;
        bool operator==(const Played&) const = default;
    };

    void Play(HapticPattern pattern) override;
    void Vibrate() override;

    const std::vector<Played>& History() const { return _played; }
    /// The patterns played, in order (vibrations left out).
    std::vector<HapticPattern> Patterns() const;
    int VibrationCount() const;
    void Clear() { _played.clear(); }

private:
    std::vector<Played> _played;
};

} // namespace engine
