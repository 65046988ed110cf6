#pragma once
// The device's haptics as the game sees it: named feedback patterns (as the haptics library numbers them;
// saved fields store these integers) and the plain vibration of the device.

#include <string_view>

namespace engine {

enum class HapticPattern {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

class IHaptics {
public:
    virtual ~IHaptics() = default;
    /// Plays a pattern; None plays nothing.
    virtual void Play(HapticPattern pattern) = 0;
    /// The device's plain vibration.
    virtual void Vibrate() = 0;

    /// "selection", "light impact", ...; "unknown" for a number outside the list.
    static std::string_view PatternName(HapticPattern pattern);
};

} // namespace engine
