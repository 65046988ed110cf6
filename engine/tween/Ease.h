#pragma once
// The easing curves tweens are shaped by, by their standard names, and their evaluation. A curve maps the
// elapsed fraction of a loop (0..1) to the fraction of the change applied; most end at exactly 0 and 1,
// Elastic and Back overshoot on the way.
//
// Parameters: `amplitude` is the overshoot of Back (default 1.70158), the amplitude of Elastic (default 1,
// below 1 counts as 1) and the number of flashes of the Flash curves (default 3, rounded, at least 1).
// `period` is the period of Elastic as a fraction of the loop (0 means 0.3, or 0.45 for InOutElastic) and
// the fade of the Flash curves (0..1: 0 keeps every flash at full depth, 1 fades them out towards the end).
// Pass Easing::kDefault for the curve's own default.

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace engine::tween {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

class Easing {
public:
    static constexpr float kDefault = std::numeric_limits<float>::quiet_NaN();
    static constexpr float kBackOvershoot = 1.70158f;

    /// Whether the curve reads `amplitude` or `period` (Elastic, Back and Flash families).
    static constexpr bool HasParameters(Ease ease) {
        return (ease >= Ease::InElastic && ease <= Ease::InOutBack) || ease >= Ease::Flash;
    }

    /// The eased fraction at `t` (clamped to 0..1).
    static float Evaluate(Ease ease, float t, float amplitude = kDefault, float period = kDefault);

    /// The standard name ("InOutQuad"), and the curve of a name.
    static std::string_view Name(Ease ease);
    static std::optional<Ease> Parse(std::string_view name);
};

} // namespace engine::tween
