#pragma once
// Creating tweens. Each function starts a tween at once (it begins moving on the next tween phase) and
// returns its handle for configuration. Shortcuts on a transform make the transform the tween's target:
// KillTarget(transform) finds them and they die with it. Generic tweens go through a getter/setter pair;
// give them a target or link (SetTarget/SetLink) when the pair touches a scene object.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine {
class Object;
class Transform;
} // namespace engine

namespace engine::tween {

// Values through a getter and a setter, from the value read when the tween starts.
Tween To(std::function<float()> getter, std::function<void(const float&)> setter, float end, float duration);
Tween To(std::function<Vec2()> getter, std::function<void(const Vec2&)> setter, const Vec2& end,
         float duration);
Tween To(std::function<Vec3()> getter, std::function<void(const Vec3&)> setter, const Vec3& end,
         float duration);
Tween To(std::function<Vec4()> getter, std::function<void(const Vec4&)> setter, const Vec4& end,
         float duration);
Tween To(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& end,
         float duration);
/// A float, a vector or a colour from a given start to an end, written through a setter.
Tween FromTo(float from, float to, float duration, std::function<void(const float&)> setter);
Tween FromTo(const Vec2& from, const Vec2& to, float duration, std::function<void(const Vec2&)> setter);
Tween FromTo(const Vec3& from, const Vec3& to, float duration, std::function<void(const Vec3&)> setter);
Tween FromTo(const Vec4& from, const Vec4& to, float duration, std::function<void(const Vec4&)> setter);
Tween FromTo(const Color& from, const Color& to, float duration, std::function<void(const Color&)> setter);
/// Rotations through a getter and a setter: towards Euler degrees in a rotate mode, or a quaternion.
Tween ToRotation(std::function<Quat()> getter, std::function<void(const Quat&)> setter,
                 const Vec3& endDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween ToRotation(std::function<Quat()> getter, std::function<void(const Quat&)> setter, const Quat& end,
                 float duration);

// Transform shortcuts. Snapping rounds positions to whole units.
Tween Move(Transform& transform, const Vec3& end, float duration, bool snapping = false);
Tween LocalMove(Transform& transform, const Vec3& end, float duration, bool snapping = false);
Tween MoveX(Transform& transform, float end, float duration, bool snapping = false);
Tween MoveY(Transform& transform, float end, float duration, bool snapping = false);
Tween MoveZ(Transform& transform, float end, float duration, bool snapping = false);
Tween LocalMoveX(Transform& transform, float end, float duration, bool snapping = false);
Tween LocalMoveY(Transform& transform, float end, float duration, bool snapping = false);
Tween LocalMoveZ(Transform& transform, float end, float duration, bool snapping = false);
/// World rotation towards Euler degrees.
Tween Rotate(Transform& transform, const Vec3& endDegrees, float duration,
             RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, const Vec3& endDegrees, float duration,
                  RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Transform& transform, const Quat& end, float duration);
Tween LocalRotateQuaternion(Transform& transform, const Quat& end, float duration);
Tween Scale(Transform& transform, const Vec3& end, float duration);
Tween Scale(Transform& transform, float uniformEnd, float duration);
/// World position through `waypoints`, starting where the transform is when the tween begins; `mode`
/// turns its world rotation along the way.
Tween Path(Transform& transform, std::vector<Vec3> waypoints, float duration,
           PathType type = PathType::Linear, PathMode mode = PathMode::Ignore, int resolution = 10);
Tween LocalPath(Transform& transform, std::vector<Vec3> waypoints, float duration,
                PathType type = PathType::Linear, PathMode mode = PathMode::Ignore, int resolution = 10);
/// Punches of the local position, rotation (Euler degrees about the own axes) and scale.
Tween PunchPosition(Transform& transform, const Vec3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchRotation(Transform& transform, const Vec3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchScale(Transform& transform, const Vec3& punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);

/// An empty sequence, to be filled before the next tween phase.
Sequence NewSequence();

/// Kills every tween and sequence whose target is `target`; returns how many.
int KillTarget(const Object& target, bool complete = false);
int KillAll(bool complete = false);
/// Whether a tween with this target is playing.
bool IsTweening(const Object& target);

} // namespace engine::tween
