/*
 * Turns a loop fraction into an eased one: Evaluate clamps the input and picks the formula, with
 * helpers for the power, bounce, elastic and flash families. NaN as amplitude or period stands for
 * the curve's own default, which the helpers fill in. The name table is indexed by the enum's
 * value and serves Name, Parse and the asset reader, whose names a static object registers during
 * static initialisation.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "engine/assets/AssetReader.h"
#include "engine/tween/TweenTypes.h"

namespace engine::tween {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kTwoPi = kPi * 2.0f;

// The position is the enum value, so the order must match Ease exactly: index 4 is InQuad in both.
// A new curve needs its name at the same place and a larger array size.
constexpr std::array<std::string_view, 35> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce", "Flash",        "InFlash",   "OutFlash",   "InOutFlash",
};

float InPow(float t, int n) {
    return std::pow(t, static_cast<float>(n));
}
float OutPow(float t, int n) {
    return 1.0f - std::pow(1.0f - t, static_cast<float>(n));
}
// The factor 2^(n-1) makes the halves meet at 0.5: for n = 3 the first reaches 4 * 0.125 = 0.5,
// and the second starts at 1 - 1/2.
float InOutPow(float t, int n) {
    const float k = static_cast<float>(n);
    if (t < 0.5f) return std::pow(2.0f, k - 1.0f) * std::pow(t, k);
    return 1.0f - std::pow(-2.0f * t + 2.0f, k) / 2.0f;
}

// Four arcs of one parabola, joined where they touch 1. Each later arc is shifted to its own low
// point, 0.75, 0.9375 and 0.984375, so the bounces get smaller. At t = 0.5 the second arc gives
// 7.5625 * 0.002066 + 0.75, about 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Amplitude below 1 cannot reach the end value; it counts as 1 (the phase shift is then a quarter period).
void ElasticShape(float amplitude, float period, float& a, float& s) {
    // NaN is replaced before the comparison, which would be false for it and let it through to
    // asin.
    a = std::isnan(amplitude) ? 1.0f : amplitude;
    if (a < 1.0f) {
        a = 1.0f;
        s = period / 4.0f;
    } else {
        // Picks s so that a * sin(s * 2pi / period) is 1, which makes OutElastic start at -1 + 1 =
        // 0. For a = 2 the angle is pi/6, so s is a twelfth of the period.
        s = period / kTwoPi * std::asin(1.0f / a);
    }
}

float InElastic(float t, float amplitude, float period) {
    // The ends are returned exactly because the decaying wave does not quite vanish there: its
    // envelope is still a * 2^-10, about 0.001 for a = 1.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float p = (std::isnan(period) || period <= 0.0f) ? 0.3f : period;
    float a, s;
    ElasticShape(amplitude, p, a, s);
    // Moves t to -1..0, so the envelope 2^(10t) grows to full strength at the end of the loop.
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float p = (std::isnan(period) || period <= 0.0f) ? 0.3f : period;
    float a, s;
    ElasticShape(amplitude, p, a, s);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float p = (std::isnan(period) || period <= 0.0f) ? 0.45f : period;
    float a, s;
    ElasticShape(amplitude, p, a, s);
    // Maps the loop to -1..1: a growing wave up to the middle, a fading one after it, both at half
    // height. They meet at 0.5, since the sine term times a is -1 at the centre.
    t = 2.0f * t - 1.0f;
    if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
}

// Amplitude is not clamped here: 0 removes the overshoot and leaves a plain cubic in InBack and
// OutBack.
float Overshoot(float amplitude) {
    return std::isnan(amplitude) ? Easing::kBackOvershoot : amplitude;
}

// Flash curves: the value runs to the end and back `n` times along straight (or eased) strokes; an odd
// count ends at the end value, an even count back at the start. With a fade the returns get shallower.
float FlashCurve(float t, float amplitude, float period, int shape) {
    int n = std::isnan(amplitude) ? 3 : static_cast<int>(std::lround(amplitude));
    n = std::max(n, 1);
    const float fade = std::isnan(period) ? 0.0f : std::clamp(period, 0.0f, 1.0f);
    const float scaled = t * static_cast<float>(n);
    // At t = 1 the product equals n, which would begin a stroke too many; the cap keeps the last
    // stroke and lets s reach 1.
    int k = std::min(static_cast<int>(scaled), n - 1);
    float s = scaled - static_cast<float>(k);
    switch (shape) {
    case 1:
        s = s * s;
        break; // In
    case 2:
        s = 1.0f - (1.0f - s) * (1.0f - s);
        break; // Out
    case 3:
        s = s < 0.5f ? 2.0f * s * s : 1.0f - 2.0f * (1.0f - s) * (1.0f - s);
        break; // InOut
    default:
        break;
    }
    // Level of the trough a return stroke k (odd) falls to; 0 without fade.
    auto trough = [&](int stroke) { return fade * static_cast<float>(stroke) / static_cast<float>(n); };
    // Even strokes rise to 1 from the previous trough, odd ones fall from 1 to their own. With n =
    // 4 and fade 1, stroke 1 falls to 0.25, stroke 2 climbs from there and stroke 3 falls to 0.75,
    // so a faded even count does not end at 0.
    if (k % 2 == 0) {
        const float from = k == 0 ? 0.0f : trough(k - 1);
        return from + (1.0f - from) * s;
    }
    return 1.0f - (1.0f - trough(k)) * s;
}

// Config assets name curves and modes as text.
struct AssetNames {
    AssetNames() {
        std::map<std::string, int> eases;
        for (std::size_t i = 0; i < kNames.size(); ++i)
            eases.emplace(std::string(kNames[i]), static_cast<int>(i));
        AssetReader::SetEnumNames<Ease>(std::move(eases));
        AssetReader::SetEnumNames<LoopType>({{"Restart", int(LoopType::Restart)},
                                             {"Yoyo", int(LoopType::Yoyo)},
                                             {"Incremental", int(LoopType::Incremental)}});
        AssetReader::SetEnumNames<RotateMode>({{"Fast", int(RotateMode::Fast)},
                                               {"FastBeyond360", int(RotateMode::FastBeyond360)},
                                               {"WorldAxisAdd", int(RotateMode::WorldAxisAdd)},
                                               {"LocalAxisAdd", int(RotateMode::LocalAxisAdd)}});
        AssetReader::SetEnumNames<PathType>({{"Linear", int(PathType::Linear)},
                                             {"CatmullRom", int(PathType::CatmullRom)},
                                             {"CubicBezier", int(PathType::CubicBezier)}});
        AssetReader::SetEnumNames<PathMode>({{"Ignore", int(PathMode::Ignore)},
                                             {"Full3D", int(PathMode::Full3D)},
                                             {"TopDown2D", int(PathMode::TopDown2D)},
                                             {"Sidescroller2D", int(PathMode::Sidescroller2D)}});
    }
};
// Exists for its constructor's side effect. Initialisation order between source files is not
// fixed, so SetEnumNames must not depend on a global that another file may construct later.
const AssetNames g_assetNames;

} // namespace

float Easing::Evaluate(Ease ease, float t, float amplitude, float period) {
    if (!(t > 0.0f)) t = 0.0f; // NaN too
    // The clamp also keeps the square roots of the Circ curves from getting a negative argument.
    if (t > 1.0f) t = 1.0f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
        return std::sin(t * kHalfPi);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return OutPow(t, 3);
    case Ease::InOutCubic:
        return InOutPow(t, 3);
    case Ease::InQuart:
        return InPow(t, 4);
    case Ease::OutQuart:
        return OutPow(t, 4);
    case Ease::InOutQuart:
        return InOutPow(t, 4);
    case Ease::InQuint:
        return InPow(t, 5);
    case Ease::OutQuint:
        return OutPow(t, 5);
    case Ease::InOutQuint:
        return InOutPow(t, 5);
    case Ease::InExpo:
        // The power alone would start at 2^-10, about 0.001, instead of 0.
        return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t == 0.0f || t == 1.0f) return t;
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InElastic:
        return InElastic(t, amplitude, period);
    case Ease::OutElastic:
        return OutElastic(t, amplitude, period);
    case Ease::InOutElastic:
        return InOutElastic(t, amplitude, period);
    case Ease::InBack: {
        const float s = Overshoot(amplitude);
        // Dips below 0 before rising: with the default overshoot, t = 0.5 gives 0.3377 - 0.4254,
        // about -0.088.
        return (s + 1.0f) * t * t * t - s * t * t;
    }
    case Ease::OutBack: {
        const float s = Overshoot(amplitude);
        const float u = t - 1.0f;
        // The mirror image of InBack, 1 - InBack(1 - t), written with u = t - 1, so it passes 1
        // and comes back.
        return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
        // Each half is drawn at half height, so the overshoot is enlarged to stay visible; the
        // default becomes about 2.595. Both halves give 0.5 at the middle.
        const float s = Overshoot(amplitude) * 1.525f;
        if (t < 0.5f) return (4.0f * t * t * ((s + 1.0f) * 2.0f * t - s)) / 2.0f;
        const float u = 2.0f * t - 2.0f;
        return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
    }
    case Ease::InBounce:
        // OutBounce run backwards and upside down, so the small bounces come first.
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    case Ease::Flash:
        // The last argument picks the easing within each stroke: 0 straight, 1 in, 2 out, 3 in and
        // out.
        return FlashCurve(t, amplitude, period, 0);
    case Ease::InFlash:
        return FlashCurve(t, amplitude, period, 1);
    case Ease::OutFlash:
        return FlashCurve(t, amplitude, period, 2);
    case Ease::InOutFlash:
        return FlashCurve(t, amplitude, period, 3);
    }
    // Reached only by a value outside the enum, which is treated as Linear, as Name does.
    return t;
}

std::string_view Easing::Name(Ease ease) {
    const auto i = static_cast<std::size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

std::optional<Ease> Easing::Parse(std::string_view name) {
    // The match is exact and case-sensitive: "InQuad" gives a curve, "inquad" gives nullopt.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

} // namespace engine::tween
