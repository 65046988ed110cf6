/*
 * Turns tween progress into whole rotations. Startup reads the rotation through the getter and
 * derives the change to travel; each Render then rebuilds the result from that stored start and
 * the eased fraction, so rounding errors don't build up from frame to frame. Without a getter the
 * start is the identity, and without a setter the result is dropped.
 */
#include "engine/tween/RotationTweener.h"

#include <cmath>

namespace engine::tween {

EulerRotationTweener::EulerRotationTweener(Getter getter, Setter setter, const Vec3& endDegrees,
                                           float seconds, RotateMode mode)
    : _getter(std::move(getter)), _setter(std::move(setter)), _end(endDegrees), _mode(mode) {
    SetDuration(seconds);
}

void EulerRotationTweener::Startup() {
    _startRotation = _getter ? _getter() : Quat(1, 0, 0, 0);
    _startEuler = math::EulerAngles(_startRotation);
    switch (_mode) {
    case RotateMode::Fast:
        _change = {math::DeltaAngle(_startEuler.x, _end.x), math::DeltaAngle(_startEuler.y, _end.y),
                   math::DeltaAngle(_startEuler.z, _end.z)};
        break;
    case RotateMode::FastBeyond360:
        // A plain difference keeps full turns: from 10 to 370 degrees the change is 360, one whole
        // revolution.
        _change = _end - _startEuler;
        break;
    case RotateMode::WorldAxisAdd:
    case RotateMode::LocalAxisAdd:
        // In the add modes the end value is an offset from the start, not a destination.
        _change = _end;
        break;
    }
}

void EulerRotationTweener::Render(double loopTime, int, int increments, bool) {
    // Each increment adds one whole change: fraction 0.5 with 2 increments gives 2.5 times the
    // change.
    const float f = EasedFraction(loopTime) + static_cast<float>(increments);
    Quat q;
    switch (_mode) {
    case RotateMode::WorldAxisAdd:
        // Multiplying on the left turns about the fixed outer axes; on the right, as in the next
        // case, about the object's own axes.
        q = math::Euler(_change * f) * _startRotation;
        break;
    case RotateMode::LocalAxisAdd:
        q = _startRotation * math::Euler(_change * f);
        break;
    default:
        q = math::Euler(_startEuler + _change * f);
        break;
    }
    if (_setter) _setter(q);
}

QuaternionTweener::QuaternionTweener(Getter getter, Setter setter, const Quat& end, float seconds)
    : _getter(std::move(getter)), _setter(std::move(setter)), _end(glm::normalize(end)) {
    SetDuration(seconds);
}

void QuaternionTweener::Startup() {
    _start = _getter ? glm::normalize(_getter()) : Quat(1, 0, 0, 0);
    Quat delta = glm::inverse(_start) * _end;
    // A quaternion and its negative are the same rotation, but w = -0.5 would give 240 degrees and
    // w = 0.5 gives 120.
    if (delta.w < 0) delta = -delta; // the shortest arc
    // Rounding can push w just past 1, where acos returns NaN.
    const float w = std::clamp(delta.w, -1.0f, 1.0f);
    _angle = 2.0f * std::acos(w) * math::Rad2Deg;
    const float s = std::sqrt(std::max(0.0f, 1.0f - w * w));
    // With almost no rotation the vector part is near zero and dividing by s would be unstable;
    // any unit axis serves then.
    _axis = s > 1e-6f ? Vec3(delta.x, delta.y, delta.z) / s : Vec3(0, 1, 0);
}

void QuaternionTweener::Render(double loopTime, int, int increments, bool) {
    const float f = EasedFraction(loopTime) + static_cast<float>(increments);
    if (_setter) _setter(_start * math::AngleAxis(_angle * f, _axis));
}

} // namespace engine::tween
