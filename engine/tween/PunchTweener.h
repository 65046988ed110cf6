#pragma once
// A punch: a spring-like shake of a vector value around where it started. The value swings towards the
// punch and back `vibrato` times, each swing smaller (the strength falls linearly to nothing at the end),
// and ends exactly where it started. Elasticity (0..1) is how far the swings go past the start on the other
// side: 1 as far as towards the punch, 0 not at all.
//
// The offset at eased fraction f is  punch * (1 - f) * w,  w = sin(pi * vibrato * f), with negative w
// scaled by elasticity. Rotation punches add the offset as Euler degrees about the object's own axes.

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

class PunchTweener final : public TweenCore {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(const Vec3&)>;
    using RotationGetter = std::function<Quat()>;
    using RotationSetter = std::function<void(const Quat&)>;

    /// Punch of a position or scale.
    PunchTweener(Getter getter, Setter setter, const Vec3& punch, float seconds, int vibrato,
                 float elasticity);
    /// Punch of a rotation by `punch` Euler degrees.
    PunchTweener(RotationGetter getter, RotationSetter setter, const Vec3& punch, float seconds, int vibrato,
                 float elasticity);

    /// The offset factor at eased fraction f (the closed form above).
    static float Shape(float f, int vibrato, float elasticity);

protected:
    void Startup() override;
    void Render(double loopTime, int loopIndex, int increments, bool forward) override;

private:
    Getter _getter;
    Setter _setter;
    RotationGetter _rotationGetter;
    RotationSetter _rotationSetter;
    Vec3 _punch;
    int _vibrato;
    float _elasticity;
    Vec3 _start{0};
    Quat _startRotation{1, 0, 0, 0};
};

} // namespace engine::tween
