/*
 * Records haptic requests in a bounded history instead of driving a motor, and names patterns for
 * the log. Play rejects None and unknown numbers before recording; Vibrate also keeps a separate
 * running count.
 */
#include "engine/services/DesktopHaptics.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

std::string_view IHaptics::PatternName(HapticPattern pattern) {
    // Indexed by the enum's integer value, so the order must match HapticPattern: LightImpact is 4
    // and names[4] is "light impact". A value of 10 is past the end and gives "unknown".
    static constexpr std::string_view names[] = {
        "selection",     "success",      "warning",      "failure",     "light impact",
        "medium impact", "heavy impact", "rigid impact", "soft impact", "none"};
    const int i = static_cast<int>(pattern);
    return i >= 0 && i < static_cast<int>(std::size(names)) ? names[i] : "unknown";
}

void DesktopHaptics::Play(HapticPattern pattern) {
    // A pattern number from a config or save outside the list is not a pattern: nothing is felt.
    if (pattern == HapticPattern::None || IHaptics::PatternName(pattern) == "unknown") {
        // None is a legitimate request for silence and is not logged; a number such as 12 is an
        // error.
        if (pattern != HapticPattern::None)
            Log::Error("Haptics: pattern " + std::to_string(static_cast<int>(pattern)) + " does not exist");
        return;
    }
    _played.Add({false, pattern, Time::frameCount});
    Log::Debug("Haptics: " + std::string(IHaptics::PatternName(pattern)));
}

void DesktopHaptics::Vibrate() {
    _played.Add({true, HapticPattern::None, Time::frameCount});
    // Counted apart from the history, which drops old entries: after 300 vibrations it holds 256
    // while the count says 300.
    ++_vibrations;
    Log::Debug("Haptics: vibration");
}

std::vector<HapticPattern> DesktopHaptics::Patterns() const {
    std::vector<HapticPattern> out;
    for (const Played& p : _played.Entries())
        if (!p.vibration) out.push_back(p.pattern);
    return out;
}

} // namespace engine
