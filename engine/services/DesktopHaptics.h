#pragma once
// The desktop stand-in for the haptics library: a desktop has no motor, so every pattern played and every
// plain vibration is recorded in order (and logged at debug level) for tests and developers to inspect.
// Only the latest kHistoryLimit are kept, so a long session does not grow with every tap.

#include <cstddef>
#include <deque>
#include <vector>

#include "engine/core/RecentHistory.h"
#include "engine/services/IHaptics.h"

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

    static constexpr std::size_t kHistoryLimit = 256;

    void Play(HapticPattern pattern) override;
    void Vibrate() override;

    /// The latest kHistoryLimit things felt, oldest first.
    const std::deque<Played>& History() const { return _played.Entries(); }
    /// The patterns of History(), in order (vibrations left out).
    std::vector<HapticPattern> Patterns() const;
    /// Plain vibrations since the start or the last Clear, also those History() no longer holds.
    int VibrationCount() const { return _vibrations; }
    void Clear() {
        _played.Clear();
        _vibrations = 0;
    }

private:
    RecentHistory<Played> _played{kHistoryLimit};
    int _vibrations = 0;
};

} // namespace engine
