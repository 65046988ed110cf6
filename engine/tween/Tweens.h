#pragma once
// Creating tweens. Each function starts a tween at once (it begins moving on the next tween phase) and
// returns its handle for configuration. Every tween belongs to an object and is killed (OnKill runs) while
// that object is destroyed, so no setter or callback ever reaches a dead component:
// - shortcuts on a transform make the transform the tween's target: KillTarget(transform) finds them and
//   they die with its object;
// - getter/setter tweens and sequences name their owner first (usually `*this`, or the component whose
//   property they animate). The owner is a link, not a target: SetTarget adds one for KillTarget.
// An owner that is only disabled or inactive keeps its tweens. The *Unowned forms belong to nobody and are
// only for values that outlive every scene object. Value tweens keep their setter's own type, so the
// per-frame call is direct; the owner costs one life check per frame.

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/ValueTweener.h"

namespace engine {
class Object;
class Transform;
} // namespace engine

namespace engine::tween {

namespace detail {
/// Hands a new tween to the tween phase, bound to `owner` (none: unowned).
Tween StartOwned(std::shared_ptr<TweenCore> core, const Object* owner);
/// The same for a tween made for `target`: that becomes its target and its owner.
Tween Start(std::shared_ptr<TweenCore> core, const Object* target);

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
    std::same_as<T, Vec4> || std::same_as<T, Color>;
template <class T, class Setter>
concept ValueSetter = TweenValue<T> && std::is_invocable_v < std::decay_t<Setter>
&, const T& > ;

template <class T, class Getter, class Setter>
auto MakeValue(Getter&& getter, Setter&& setter, const T& end, float duration) {
    using Tweener = ValueTweener<T, std::decay_t<Setter>>;
    return std::make_shared<Tweener>(typename Tweener::Getter(std::forward<Getter>(getter)),
                                     std::forward<Setter>(setter), end, duration);
}
template <class T, class Setter>
auto MakeFromTo(const T& from, const T& to, float duration, Setter&& setter) {
    auto core = std::make_shared<ValueTweener<T, std::decay_t<Setter>>>(nullptr, std::forward<Setter>(setter),
                                                                        to, duration);
    core->SetStart(from);
    return core;
}
template <class T, class Getter, class Setter>
Tween StartValue(Getter&& getter, Setter&& setter, const T& end, float duration,
                 const Object* target = nullptr, bool snapping = false) {
    auto core = MakeValue<T>(std::forward<Getter>(getter), std::forward<Setter>(setter), end, duration);
    core->SetSnapping(snapping);
    return Start(std::move(core), target);
}
} // namespace detail

/// A float, vector or colour (the type the getter returns) through a getter and a setter (any callables;
/// std::function works too), from the value read when the tween starts; killed when `owner` is destroyed.
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
requires detail::ValueSetter<T, Setter> Tween To(const Object& owner, Getter&& getter, Setter&& setter,
                                                 const std::type_identity_t<T>& end, float duration) {
    return detail::StartOwned(
        detail::MakeValue<T>(std::forward<Getter>(getter), std::forward<Setter>(setter), end, duration),
        &owner);
}
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
requires detail::ValueSetter<T, Setter> Tween ToUnowned(Getter&& getter, Setter&& setter,
                                                        const std::type_identity_t<T>& end, float duration) {
    return detail::StartOwned(
        detail::MakeValue<T>(std::forward<Getter>(getter), std::forward<Setter>(setter), end, duration),
        nullptr);
}
/// A float, a vector or a colour from a given start to an end, written through a setter; killed when
/// `owner` is destroyed.
template <class T, class Setter>
requires detail::ValueSetter<T, Setter> Tween FromTo(const Object& owner, const T& from,
                                                     const std::type_identity_t<T>& to, float duration,
                                                     Setter&& setter) {
    return detail::StartOwned(detail::MakeFromTo<T>(from, to, duration, std::forward<Setter>(setter)),
                              &owner);
}
template <class T, class Setter>
requires detail::ValueSetter<T, Setter> Tween FromToUnowned(const T& from, const std::type_identity_t<T>& to,
                                                            float duration, Setter&& setter) {
    return detail::StartOwned(detail::MakeFromTo<T>(from, to, duration, std::forward<Setter>(setter)),
                              nullptr);
}
/// Rotations through a getter and a setter: towards Euler degrees in a rotate mode, or a quaternion;
/// killed when `owner` is destroyed.
Tween ToRotation(const Object& owner, std::function<Quat()> getter, std::function<void(const Quat&)> setter,
                 const Vec3& endDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween ToRotation(const Object& owner, std::function<Quat()> getter, std::function<void(const Quat&)> setter,
                 const Quat& end, float duration);
Tween ToRotationUnowned(std::function<Quat()> getter, std::function<void(const Quat&)> setter,
                        const Vec3& endDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween ToRotationUnowned(std::function<Quat()> getter, std::function<void(const Quat&)> setter,
                        const Quat& end, float duration);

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

/// An empty sequence, to be filled before the next tween phase; killed when `owner` is destroyed.
Sequence NewSequence(const Object& owner);
Sequence NewSequenceUnowned();

/// Kills every tween and sequence whose target is `target`; returns how many.
int KillTarget(const Object& target, bool complete = false);
int KillAll(bool complete = false);
/// Whether a tween with this target is playing.
bool IsTweening(const Object& target);

} // namespace engine::tween
