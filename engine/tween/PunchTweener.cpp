/*
 * Adds a fading wave to the value or rotation captured at Startup. Each constructor fills one
 * getter and setter pair, and the empty pair is skipped, since calling an empty std::function
 * throws.
 */
#include "engine/tween/PunchTweener.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

PunchTweener::PunchTweener(Getter getter, Setter setter, const Vec3& punch, float seconds, int vibrato,
                           float elasticity)
    : _getter(std::move(getter)), _setter(std::move(setter)), _punch(punch), _vibrato(std::max(1, vibrato)),
      _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {
    SetDuration(seconds);
}

PunchTweener::PunchTweener(RotationGetter getter, RotationSetter setter, const Vec3& punch, float seconds,
                           int vibrato, float elasticity)
    : _rotationGetter(std::move(getter)), _rotationSetter(std::move(setter)), _punch(punch),
      _vibrato(std::max(1, vibrato)), _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {
    SetDuration(seconds);
}

float PunchTweener::Shape(float f, int vibrato, float elasticity) {
    f = std::clamp(f, 0.0f, 1.0f);
    // With vibrato 2 and elasticity 0.5, f = 0.25 gives 0.75 * 1 = 0.75, and f = 0.75 gives 0.25 *
    // -0.5 = -0.125.
    float w = std::sin(math::Pi * static_cast<float>(std::max(1, vibrato)) * f);
    if (w < 0) w *= std::clamp(elasticity, 0.0f, 1.0f);
    return (1.0f - f) * w;
}

void PunchTweener::Startup() {
    if (_getter) _start = _getter();
    if (_rotationGetter) _startRotation = _rotationGetter();
}

void PunchTweener::Render(double loopTime, int, int, bool) {
    // Eases such as OutBack may leave 0..1; the shape is defined on the clamped fraction.
    const Vec3 offset = _punch * Shape(EasedFraction(loopTime), _vibrato, _elasticity);
    if (_setter) _setter(_start + offset);
    // Built from the captured start each time, not the current rotation, so offsets never
    // accumulate. The order matters: the offset on the right turns about the object's own axes.
    if (_rotationSetter) _rotationSetter(_startRotation * math::Euler(offset));
}

} // namespace engine::tween
