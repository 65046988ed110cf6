/*
 * Checks the numeric output of the easing curves against closed forms written out independently in
 * double precision. One table drives a single comparison loop, and a second loop walks the enum by
 * integer value to test end points, clamping and the name round trip. The remaining tests pass
 * explicit curve parameters to Evaluate and load a curve by name from asset text. Evaluate is
 * called statically with its inputs as arguments, so these checks need no app, scene or clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReader.h"
#include "engine/tween/Ease.h"

using engine::tween::Ease;
using engine::tween::Easing;

namespace {

constexpr double kPi = 3.14159265358979323846;

struct EaseCase {
    Ease ease;
    double t;
    double expected;
};

double OutBounce(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) return 7.5625 * (t - 1.5 / 2.75) * (t - 1.5 / 2.75) + 0.75;
    if (t < 2.5 / 2.75) return 7.5625 * (t - 2.25 / 2.75) * (t - 2.25 / 2.75) + 0.9375;
    return 7.5625 * (t - 2.625 / 2.75) * (t - 2.625 / 2.75) + 0.984375;
}

} // namespace

TEST(Ease, EveryCurveMatchesItsClosedForm) {
    // Overshoot for the Back rows. The InOut form scales it by 1.525, to about 2.595, so a change
    // here moves those expectations too.
    const double s = 1.70158;
    const double a = 0.3; // elastic period, amplitude 1: phase shift a quarter period
    // InOut curves switch formula at t = 0.5, which is why many of them have a row at 0.3 and
    // another at 0.8. InOutQuad, for example, gives 2 * 0.09 = 0.18 in the first half and 1 - 2 *
    // 0.04 = 0.92 in the second.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3, 0.3},
        {Ease::InSine, 0.3, 1 - std::cos(0.3 * kPi / 2)},
        {Ease::OutSine, 0.3, std::sin(0.3 * kPi / 2)},
        {Ease::InOutSine, 0.3, -(std::cos(kPi * 0.3) - 1) / 2},
        {Ease::InQuad, 0.3, 0.09},
        {Ease::OutQuad, 0.3, 1 - 0.7 * 0.7},
        {Ease::InOutQuad, 0.3, 2 * 0.09},
        {Ease::InOutQuad, 0.8, 1 - 2 * 0.04},
        {Ease::InCubic, 0.3, 0.027},
        {Ease::OutCubic, 0.3, 1 - 0.343},
        {Ease::InOutCubic, 0.3, 4 * 0.027},
        {Ease::InOutCubic, 0.8, 1 - std::pow(0.4, 3) / 2},
        {Ease::InQuart, 0.3, 0.0081},
        {Ease::OutQuart, 0.3, 1 - std::pow(0.7, 4)},
        {Ease::InOutQuart, 0.3, 8 * 0.0081},
        {Ease::InOutQuart, 0.8, 1 - std::pow(0.4, 4) / 2},
        {Ease::InQuint, 0.3, 0.00243},
        {Ease::OutQuint, 0.3, 1 - std::pow(0.7, 5)},
        {Ease::InOutQuint, 0.3, 16 * 0.00243},
        {Ease::InOutQuint, 0.8, 1 - std::pow(0.4, 5) / 2},
        {Ease::InExpo, 0.3, std::pow(2, 10 * 0.3 - 10)},
        {Ease::InExpo, 0.0, 0.0},
        {Ease::OutExpo, 0.3, 1 - std::pow(2, -3.0)},
        {Ease::OutExpo, 1.0, 1.0},
        {Ease::InOutExpo, 0.3, std::pow(2, 20 * 0.3 - 10) / 2},
        {Ease::InOutExpo, 0.8, (2 - std::pow(2, -20 * 0.8 + 10)) / 2},
        {Ease::InCirc, 0.3, 1 - std::sqrt(1 - 0.09)},
        {Ease::OutCirc, 0.3, std::sqrt(1 - 0.49)},
        {Ease::InOutCirc, 0.3, (1 - std::sqrt(1 - 4 * 0.09)) / 2},
        {Ease::InOutCirc, 0.8, (std::sqrt(1 - 0.16) + 1) / 2},
        {Ease::InBack, 0.3, (s + 1) * 0.027 - s * 0.09},
        {Ease::OutBack, 0.3, 1 + (s + 1) * std::pow(-0.7, 3) + s * 0.49},
        {Ease::InOutBack, 0.3, (0.36 * ((s * 1.525 + 1) * 0.6 - s * 1.525)) / 2},
        {Ease::InOutBack, 0.8, (std::pow(-0.4, 2) * ((s * 1.525 + 1) * -0.4 + s * 1.525) + 2) / 2},
        {Ease::InElastic, 0.3, -(std::pow(2, 10 * -0.7) * std::sin((-0.7 - a / 4) * 2 * kPi / a))},
        {Ease::OutElastic, 0.3, std::pow(2, -3.0) * std::sin((0.3 - a / 4) * 2 * kPi / a) + 1},
        {Ease::InOutElastic, 0.3,
         -0.5 * std::pow(2, 10 * -0.4) * std::sin((-0.4 - 0.45 / 4) * 2 * kPi / 0.45)},
        {Ease::InOutElastic, 0.8, std::pow(2, -6.0) * std::sin((0.6 - 0.45 / 4) * 2 * kPi / 0.45) * 0.5 + 1},
        {Ease::OutBounce, 0.2, OutBounce(0.2)},
        {Ease::OutBounce, 0.5, OutBounce(0.5)},
        {Ease::OutBounce, 0.8, OutBounce(0.8)},
        {Ease::OutBounce, 0.95, OutBounce(0.95)},
        {Ease::InBounce, 0.3, 1 - OutBounce(0.7)},
        {Ease::InOutBounce, 0.3, (1 - OutBounce(0.4)) / 2},
        {Ease::InOutBounce, 0.8, (1 + OutBounce(0.6)) / 2},
        // Three flashes by default: up, back, up again, along straight strokes.
        {Ease::Flash, 1.0 / 6, 0.5},
        {Ease::Flash, 1.0 / 3, 1.0},
        {Ease::Flash, 0.5, 0.5},
        {Ease::Flash, 2.0 / 3, 0.0},
        {Ease::Flash, 1.0, 1.0},
        {Ease::InFlash, 1.0 / 6, 0.25},
        {Ease::OutFlash, 1.0 / 6, 0.75},
        {Ease::InOutFlash, 1.0 / 12, 0.125},
    };
    for (const auto& c : cases) {
        const float got = Easing::Evaluate(c.ease, static_cast<float>(c.t));
        // The tolerance is needed because time and result are floats while the expectation is a
        // double. The name and time in the message identify the failing row.
        EXPECT_NEAR(got, c.expected, 2e-5) << Easing::Name(c.ease) << " at " << c.t;
    }
}

TEST(Ease, EndsAtZeroAndOneAndClampsTime) {
    // Relies on the enumerators being contiguous from 0 to InOutBounce. A curve numbered after
    // InOutBounce is not covered by this loop.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto e = static_cast<Ease>(i);
        EXPECT_NEAR(Easing::Evaluate(e, 0.0f), 0.0f, 1e-5f) << Easing::Name(e);
        EXPECT_NEAR(Easing::Evaluate(e, 1.0f), 1.0f, 1e-5f) << Easing::Name(e);
        // Exact equality is intended: a clamped time must give the very same float as the end
        // point itself.
        EXPECT_EQ(Easing::Evaluate(e, -2.0f), Easing::Evaluate(e, 0.0f)) << Easing::Name(e);
        EXPECT_EQ(Easing::Evaluate(e, 3.0f), Easing::Evaluate(e, 1.0f)) << Easing::Name(e);
        // An empty optional compares unequal to a value, so a name that fails to parse fails here
        // as well.
        EXPECT_EQ(Easing::Parse(Easing::Name(e)), e);
    }
    // NaN makes ordered comparisons false, so clamping by comparison alone can let it through; the
    // required result is 0.
    EXPECT_EQ(Easing::Evaluate(Ease::OutQuad, std::nanf("")), 0.0f);
    EXPECT_FALSE(Easing::Parse("OutWobble").has_value());
}

TEST(Ease, ParametersShapeBackElasticAndFlash) {
    // Overshoot 0 turns Back into the plain cubic.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
    // Works out as 1 - 1.372 + 1.47 = 1.098, past the target of 1 as an overshoot should be.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.3f, 3.0f), 1 + 4 * std::pow(-0.7, 3) + 3 * 0.49, 1e-5);
    // Amplitude 2, period 0.5.
    const double s = 0.5 / (2 * kPi) * std::asin(0.5);
    // The phase shift is period / 2pi * asin(1 / amplitude), here 0.5 / 2pi * pi/6 = 1/24. With
    // amplitude 1 it becomes a quarter of the period, the form used in the table above.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.3f, 2.0f, 0.5f),
                2 * std::pow(2, -3.0) * std::sin((0.3 - s) * 2 * kPi / 0.5) + 1, 1e-5);
    // Amplitude below 1 counts as 1.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutElastic, 0.3f, 0.5f, 0.3f),
                    Easing::Evaluate(Ease::OutElastic, 0.3f, 1.0f, 0.3f));
    // Two flashes end back at the start; a fade of 1 makes the return of four flashes shallower.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f, 2.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 2.0f), 1.0f, 1e-6f);
    // Halfway through four strokes is the end of the second, which would be back at 0 without the
    // fade.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 4.0f, 1.0f), 0.25f, 1e-6f);
}

TEST(Ease, ConfigAssetsNameCurvesAsText) {
    struct EaseAsset : engine::ConfigAsset {
        // The default differs from the curve in the text, so the check passes only if the field
        // was really read.
        Ease ease = Ease::Linear;
        void Read(engine::AssetReader& r) override { r.Field("ease", ease); }
    };
    auto& asset = engine::AssetDatabase::LoadFromText<EaseAsset>("EaseTestAsset", R"({"ease": "InOutBack"})");
    EXPECT_EQ(asset.ease, Ease::InOutBack);
    // An unknown curve name must raise an error instead of quietly leaving the default in place.
    EXPECT_THROW(engine::AssetDatabase::LoadFromText<EaseAsset>("EaseTestAsset2", R"({"ease": "Wobble"})"),
                 engine::AssetError);
}
