/*
 * Turns a haptic pattern into on and off times and passes them to the browser's vibrate call. Both
 * public methods go through the local Play function, the one caller of the JavaScript side.
 */
#include "engine/web/WebHaptics.h"

#include <emscripten.h>

namespace engine {

namespace {

// The pointer is a byte address, so shifting it by 2 gives the index into the 32-bit heap view.
// The numbers are copied out before the call returns, so a temporary vector is enough.
EM_JS(void, VibrateFor, (const int* times, int count), {
    if (typeof navigator == 'undefined' || typeof navigator.vibrate != 'function') return;
    var pattern = [];
    for (var i = 0; i < count; i++)
        pattern.push(HEAP32[(times >> 2) + i]);
    try {
        navigator.vibrate(pattern);
    } catch (e) {
        // A page without a user's touch yet may be refused: the game plays on without feeling it.
    }
});

void Play(const std::vector<int>& times) {
    // An empty pattern sent to the browser would cancel a vibration still running; here it leaves
    // that one alone.
    if (!times.empty()) VibrateFor(times.data(), static_cast<int>(times.size()));
}

} // namespace

std::vector<int> WebHaptics::PatternMilliseconds(HapticPattern pattern) {
    switch (pattern) {
    case HapticPattern::Selection:
        return {8};
    case HapticPattern::Success:
        return {15, 70, 25};
    case HapticPattern::Warning:
        return {25, 80, 25};
    case HapticPattern::Failure:
        return {35, 60, 35, 60, 35};
    case HapticPattern::LightImpact:
        return {12};
    case HapticPattern::MediumImpact:
        return {22};
    case HapticPattern::HeavyImpact:
        return {35};
    case HapticPattern::RigidImpact:
        return {18};
    case HapticPattern::SoftImpact:
        return {28};
    case HapticPattern::None:
        return {};
    }
    return {};
}

void WebHaptics::Play(HapticPattern pattern) {
    // Qualified, because the plain name would find this member and not the function above.
    engine::Play(PatternMilliseconds(pattern));
}

void WebHaptics::Vibrate() {
    engine::Play({400}); // a phone's plain vibration
}

} // namespace engine
