#pragma once
// Rotation tweens: towards Euler angles (degrees) in one of the rotate modes, or towards a quaternion along
// the shortest arc. Both read the rotation when they start and write whole rotations through a setter.

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

class EulerRotationTweener final : public TweenCore {
public:
    using Getter = std::function<Quat()>;
    using Setter = std::function<void(const Quat&)>;

    EulerRotationTweener(Getter getter, Setter setter, const Vec3& endDegrees, float seconds,
                         RotateMode mode);

protected:
    void Startup() override;
    void Render(double loopTime, int loopIndex, int increments, bool forward) override;

private:
    Getter _getter;
    Setter _setter;
    Vec3 _end;
    RotateMode _mode;
    Quat _startRotation{1, 0, 0, 0};
    Vec3 _startEuler{0};
    Vec3 _change{0};
};

class QuaternionTweener final : public TweenCore {
public:
    using Getter = std::function<Quat()>;
    using Setter = std::function<void(const Quat&)>;

    QuaternionTweener(Getter getter, Setter setter, const Quat& end, float seconds);

protected:
    void Startup() override;
    void Render(double loopTime, int loopIndex, int increments, bool forward) override;

private:
    Getter _getter;
    Setter _setter;
    Quat _end;
    Quat _start{1, 0, 0, 0};
    Vec3 _axis{0, 1, 0};
    float _angle = 0.0f; // degrees
};

} // namespace engine::tween
