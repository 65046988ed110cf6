/*
 * Both measures start by undoing the sRGB curve, so colour channels are expected in 0..1; alpha
 * plays no part. From that linear light one path weighs the channels into a luminance for the
 * contrast ratio, the other goes through XYZ to Lab and then to the colour difference. Nothing is
 * kept between calls, and swapping the two colours changes neither result.
 */
#pragma once
// How far apart two colours look: the CIEDE2000 difference of their CIELAB values (D65, sRGB), and the
// contrast ratio of their relative luminances (1:1 to 21:1) by which text is judged readable.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace testing_support {

inline float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

inline float RelativeLuminance(const engine::Color& c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

inline float ContrastRatio(const engine::Color& a, const engine::Color& b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

/// L*, a*, b*.
inline engine::Vec3 Lab(const engine::Color& c) {
    const float r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // The straight piece takes over near black, where the cube root is too steep; both give 6/29
    // at the threshold, so there is no jump.
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {static_cast<float>(116 * f(y) - 16), static_cast<float>(500 * (f(x) - f(y))),
            static_cast<float>(200 * (f(y) - f(z)))};
}

inline double DeltaE2000(const engine::Color& first, const engine::Color& second) {
    constexpr double kPi = std::numbers::pi;
    auto rad = [](double deg) { return deg * kPi / 180; };
    const engine::Vec3 p = Lab(first), q = Lab(second);
    const double c1 = std::hypot(p.y, p.z), c2 = std::hypot(q.y, q.z), cMean = (c1 + c2) / 2;
    // Stretches a* by up to 1.5 for near-greys (cMean 0 gives g = 0.5) and hardly at all for vivid
    // colours.
    const double g = 0.5 * (1 - std::sqrt(std::pow(cMean, 7) / (std::pow(cMean, 7) + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.y, a2 = (1 + g) * q.y;
    const double c1p = std::hypot(a1, p.z), c2p = std::hypot(a2, q.z);
    auto hue = [&](double a, double b) {
        const double h = std::atan2(b, a) * 180 / kPi;
        return h < 0 ? h + 360 : h;
    };
    const double h1 = c1p == 0 ? 0 : hue(a1, p.z), h2 = c2p == 0 ? 0 : hue(a2, q.z);
    // Takes the short way round the hue circle: 350 to 10 degrees gives -340, corrected to 20.
    double dh = h2 - h1;
    if (c1p * c2p == 0)
        dh = 0;
    else if (dh > 180)
        dh -= 360;
    else if (dh < -180)
        dh += 360;
    const double dL = q.x - p.x, dC = c2p - c1p;
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(rad(dh / 2));
    const double lMean = (p.x + q.x) / 2, cpMean = (c1p + c2p) / 2;
    // A grey has hue 0, so the plain sum is already the other colour's hue. Otherwise the mean
    // lies on the shorter arc: 350 and 10 average to 0, not 180.
    double hMean = h1 + h2;
    if (c1p * c2p != 0) {
        if (std::abs(h1 - h2) <= 180)
            hMean = (h1 + h2) / 2;
        else
            hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(rad(hMean - 30)) + 0.24 * std::cos(rad(2 * hMean)) +
                     0.32 * std::cos(rad(3 * hMean + 6)) - 0.2 * std::cos(rad(4 * hMean - 63));
    const double theta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double rc = 2 * std::sqrt(std::pow(cpMean, 7) / (std::pow(cpMean, 7) + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cpMean, sh = 1 + 0.015 * cpMean * t;
    // Couples the chroma and hue differences, strongest around hue 275 (blue), where theta peaks
    // at 30.
    const double rt = -std::sin(rad(2 * theta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

} // namespace testing_support
