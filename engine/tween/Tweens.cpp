/*
 * Builds the ready-made tweens for transforms and hands them to the manager. Each transform
 * shortcut reaches its property through a getter and a setter that hold a Ref and test it first:
 * with an empty Ref the getter returns a neutral value and the setter does nothing. detail::Start
 * records the target and passes on to detail::StartOwned, which ties the tween to its owner,
 * registers it and returns the handle. The kill and query functions at the end forward to the same
 * TweenManager.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/PunchTweener.h"
#include "engine/tween/RotationTweener.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenLink.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweener.h"

namespace engine::tween {

namespace {

// Component-wise shortcuts: read and write one axis of a position.
Tween MoveAxis(Transform& transform, int axis, bool local, float end, float duration, bool snapping) {
    Ref<Transform> t(transform);
    auto get = [t, axis, local]() -> float {
        if (!t) return 0.0f;
        return (local ? t->LocalPosition() : t->Position())[axis];
    };
    auto set = [t, axis, local](const float& v) {
        if (!t) return;
        // The whole position is read again on each write and only this axis is replaced, so MoveX
        // and MoveY can run on one transform together without undoing each other.
        Vec3 p = local ? t->LocalPosition() : t->Position();
        p[axis] = v;
        if (local)
            t->SetLocalPosition(p);
        else
            t->SetPosition(p);
    };
    return detail::StartValue<float>(get, set, end, duration, &transform, snapping);
}

Tween MakePath(Transform& transform, bool local, std::vector<Vec3> waypoints, float duration, PathType type,
               PathMode mode, int resolution) {
    Ref<Transform> t(transform);
    // The same local flag picks the space for reading, writing and turning, so the points and the
    // facing stay in one space.
    auto get = [t, local]() { return t ? (local ? t->LocalPosition() : t->Position()) : Vec3(0); };
    auto set = [t, local](const Vec3& p) {
        if (!t) return;
        if (local)
            t->SetLocalPosition(p);
        else
            t->SetPosition(p);
    };
    auto rotate = [t, local](const Quat& q) {
        if (!t) return;
        if (local)
            t->SetLocalRotation(q);
        else
            t->SetRotation(q);
    };
    // The rotation setter is passed for every mode, PathMode::Ignore included; the mode beside it
    // says how the object turns, if at all.
    return detail::Start(std::make_shared<PathTweener>(get, set, std::move(waypoints), duration, type,
                                                       resolution, mode, rotate),
                         &transform);
}

} // namespace

// The target also serves as the owner, so KillTarget and IsTweening can find the tween by it. With
// a null target the tween is still registered, but no object's destruction ends it.
Tween detail::Start(std::shared_ptr<TweenCore> core, const Object* target) {
    if (target) core->SetTarget(target);
    return StartOwned(std::move(core), target);
}

// Sets the link but no target: a tween started directly through here dies with its owner, yet
// KillTarget(*owner) does not find it. With an owner given, core must not be null.
Tween detail::StartOwned(std::shared_ptr<TweenCore> core, const Object* owner) {
    if (owner) {
        core->SetLink(owner);
        // The two links complement each other: the disposable kills the tween while the owner is
        // being destroyed, and SetLink lets LinkBroken notice a lost owner even when Bind found no
        // holder for it.
        TweenLink::Bind(core, *owner);
    }
    // The manager gets its own share, so the tween does not need the returned handle to stay
    // alive.
    TweenManager::Get().Add(core);
    return Tween(std::move(core));
}

// The getter and setter decide what turns; owner only bounds the tween's life and is not set as
// its target.
Tween ToRotation(const Object& owner, std::function<Quat()> getter, std::function<void(const Quat&)> setter,
                 const Vec3& endDegrees, float duration, RotateMode mode) {
    return detail::StartOwned(std::make_shared<EulerRotationTweener>(std::move(getter), std::move(setter),
                                                                     endDegrees, duration, mode),
                              &owner);
}
// A quaternion is an orientation and cannot count full turns, so there is no RotateMode here;
// spins beyond 360 degrees need the overload taking angles.
Tween ToRotation(const Object& owner, std::function<Quat()> getter, std::function<void(const Quat&)> setter,
                 const Quat& end, float duration) {
    return detail::StartOwned(
        std::make_shared<QuaternionTweener>(std::move(getter), std::move(setter), end, duration), &owner);
}
// With no owner, no object's destruction ends this tween, so whatever the getter and setter use
// must stay valid for as long as the tween can run.
Tween ToRotationUnowned(std::function<Quat()> getter, std::function<void(const Quat&)> setter,
                        const Vec3& endDegrees, float duration, RotateMode mode) {
    return detail::StartOwned(std::make_shared<EulerRotationTweener>(std::move(getter), std::move(setter),
                                                                     endDegrees, duration, mode),
                              nullptr);
}
Tween ToRotationUnowned(std::function<Quat()> getter, std::function<void(const Quat&)> setter,
                        const Quat& end, float duration) {
    return detail::StartOwned(
        std::make_shared<QuaternionTweener>(std::move(getter), std::move(setter), end, duration), nullptr);
}

// The start position is not read here but when the tween starts after its delay, so movement
// during the delay changes where it begins.
Tween Move(Transform& transform, const Vec3& end, float duration, bool snapping) {
    Ref<Transform> t(transform);
    return detail::StartValue<Vec3>([t] { return t ? t->Position() : Vec3(0); },
                                    [t](const Vec3& p) {
                                        if (t) t->SetPosition(p);
                                    },
                                    end, duration, &transform, snapping);
}
Tween LocalMove(Transform& transform, const Vec3& end, float duration, bool snapping) {
    Ref<Transform> t(transform);
    return detail::StartValue<Vec3>([t] { return t ? t->LocalPosition() : Vec3(0); },
                                    [t](const Vec3& p) {
                                        if (t) t->SetLocalPosition(p);
                                    },
                                    end, duration, &transform, snapping);
}
// The axis indices are 0 for x, 1 for y and 2 for z, and MoveAxis does not check them; false
// selects world space.
Tween MoveX(Transform& transform, float end, float duration, bool snapping) {
    return MoveAxis(transform, 0, false, end, duration, snapping);
}
Tween MoveY(Transform& transform, float end, float duration, bool snapping) {
    return MoveAxis(transform, 1, false, end, duration, snapping);
}
Tween MoveZ(Transform& transform, float end, float duration, bool snapping) {
    return MoveAxis(transform, 2, false, end, duration, snapping);
}
Tween LocalMoveX(Transform& transform, float end, float duration, bool snapping) {
    return MoveAxis(transform, 0, true, end, duration, snapping);
}
Tween LocalMoveY(Transform& transform, float end, float duration, bool snapping) {
    return MoveAxis(transform, 1, true, end, duration, snapping);
}
Tween LocalMoveZ(Transform& transform, float end, float duration, bool snapping) {
    return MoveAxis(transform, 2, true, end, duration, snapping);
}

// The mode decides how endDegrees is read: from 0 to 450 about one axis, Fast turns 90 degrees and
// FastBeyond360 the full 450, while the AxisAdd modes take it as an amount to turn by.
Tween Rotate(Transform& transform, const Vec3& endDegrees, float duration, RotateMode mode) {
    Ref<Transform> t(transform);
    // Quat(1, 0, 0, 0) has w first and is the identity, so an empty Ref reads as no rotation.
    auto core = std::make_shared<EulerRotationTweener>([t] { return t ? t->Rotation() : Quat(1, 0, 0, 0); },
                                                       [t](const Quat& q) {
                                                           if (t) t->SetRotation(q);
                                                       },
                                                       endDegrees, duration, mode);
    return detail::Start(std::move(core), &transform);
}
Tween LocalRotate(Transform& transform, const Vec3& endDegrees, float duration, RotateMode mode) {
    Ref<Transform> t(transform);
    auto core =
        std::make_shared<EulerRotationTweener>([t] { return t ? t->LocalRotation() : Quat(1, 0, 0, 0); },
                                               [t](const Quat& q) {
                                                   if (t) t->SetLocalRotation(q);
                                               },
                                               endDegrees, duration, mode);
    return detail::Start(std::move(core), &transform);
}
Tween RotateQuaternion(Transform& transform, const Quat& end, float duration) {
    Ref<Transform> t(transform);
    auto core = std::make_shared<QuaternionTweener>([t] { return t ? t->Rotation() : Quat(1, 0, 0, 0); },
                                                    [t](const Quat& q) {
                                                        if (t) t->SetRotation(q);
                                                    },
                                                    end, duration);
    return detail::Start(std::move(core), &transform);
}
Tween LocalRotateQuaternion(Transform& transform, const Quat& end, float duration) {
    Ref<Transform> t(transform);
    auto core = std::make_shared<QuaternionTweener>([t] { return t ? t->LocalRotation() : Quat(1, 0, 0, 0); },
                                                    [t](const Quat& q) {
                                                        if (t) t->SetLocalRotation(q);
                                                    },
                                                    end, duration);
    return detail::Start(std::move(core), &transform);
}
// The fallback is 1 rather than 0, the scale that leaves a size unchanged.
Tween Scale(Transform& transform, const Vec3& end, float duration) {
    Ref<Transform> t(transform);
    return detail::StartValue<Vec3>([t] { return t ? t->LocalScale() : Vec3(1); },
                                    [t](const Vec3& s) {
                                        if (t) t->SetLocalScale(s);
                                    },
                                    end, duration, &transform);
}
// An end of 2 becomes (2, 2, 2), so an object with unequal scales finishes with equal ones.
Tween Scale(Transform& transform, float uniformEnd, float duration) {
    return Scale(transform, Vec3(uniformEnd), duration);
}

// The waypoints are taken by value and moved on, so later changes to the caller's vector do not
// reach the tween.
Tween Path(Transform& transform, std::vector<Vec3> waypoints, float duration, PathType type, PathMode mode,
           int resolution) {
    return MakePath(transform, false, std::move(waypoints), duration, type, mode, resolution);
}
Tween LocalPath(Transform& transform, std::vector<Vec3> waypoints, float duration, PathType type,
                PathMode mode, int resolution) {
    return MakePath(transform, true, std::move(waypoints), duration, type, mode, resolution);
}

Tween PunchPosition(Transform& transform, const Vec3& punch, float duration, int vibrato, float elasticity) {
    Ref<Transform> t(transform);
    auto core =
        std::make_shared<PunchTweener>(PunchTweener::Getter([t] { return t ? t->LocalPosition() : Vec3(0); }),
                                       PunchTweener::Setter([t](const Vec3& p) {
                                           if (t) t->SetLocalPosition(p);
                                       }),
                                       punch, duration, vibrato, elasticity);
    return detail::Start(std::move(core), &transform);
}
Tween PunchRotation(Transform& transform, const Vec3& punch, float duration, int vibrato, float elasticity) {
    Ref<Transform> t(transform);
    // The RotationGetter and RotationSetter types select the quaternion form of PunchTweener,
    // although punch itself stays a Vec3.
    auto core = std::make_shared<PunchTweener>(
        PunchTweener::RotationGetter([t] { return t ? t->LocalRotation() : Quat(1, 0, 0, 0); }),
        PunchTweener::RotationSetter([t](const Quat& q) {
            if (t) t->SetLocalRotation(q);
        }),
        punch, duration, vibrato, elasticity);
    return detail::Start(std::move(core), &transform);
}
Tween PunchScale(Transform& transform, const Vec3& punch, float duration, int vibrato, float elasticity) {
    Ref<Transform> t(transform);
    auto core =
        std::make_shared<PunchTweener>(PunchTweener::Getter([t] { return t ? t->LocalScale() : Vec3(1); }),
                                       PunchTweener::Setter([t](const Vec3& s) {
                                           if (t) t->SetLocalScale(s);
                                       }),
                                       punch, duration, vibrato, elasticity);
    return detail::Start(std::move(core), &transform);
}

// The owner is passed as the link only. No target is set here, so KillTarget(owner) does not find
// the sequence through this call.
Sequence NewSequence(const Object& owner) {
    Sequence s = NewSequenceUnowned();
    s.SetLink(owner);
    return s;
}
Sequence NewSequenceUnowned() {
    auto core = std::make_shared<SequenceCore>();
    // The sequence is registered while still empty and the next tween phase may advance it, so
    // fill it before then. Tweens put into it count as gone for the manager's own lists, which
    // drop them when next compacted.
    TweenManager::Get().Add(core);
    return Sequence(std::move(core));
}

int KillTarget(const Object& target, bool complete) {
    return TweenManager::Get().KillTarget(target, complete);
}
// Tweens inside a sequence are killed by that sequence and not counted: one sequence with three
// children gives 1.
int KillAll(bool complete) {
    return TweenManager::Get().KillAll(complete);
}
bool IsTweening(const Object& target) {
    return TweenManager::Get().IsTweening(target);
}

} // namespace engine::tween
