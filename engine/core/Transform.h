#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the parent/child hierarchy.
// World values (position, rotation, lossy scale and both matrices) are cached and recomputed on first read
// after a change of this transform, of any ancestor or of the parent itself; a change marks the subtree
// below it stale at once, so every read sees the current hierarchy. Rotations are quaternions; Euler angles
// are degrees in the engine's convention (see Math.h).
//
// Change tracking for systems that mirror transforms (physics): ChangeCount() counts every change of any
// transform in the process, WorldVersion() changes whenever this transform's world pose may have changed.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform final : public Component {
public:
    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vec3& p);
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quat& q);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(const Vec3& s);
    Vec3 LocalEulerAngles() const { return math::EulerAngles(_localRotation); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(math::Euler(degrees)); }
    void SetLocalPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 Position() const { return World()._position; }
    void SetPosition(const Vec3& world);
    Quat Rotation() const { return World()._rotation; }
    void SetRotation(const Quat& world);
    Vec3 EulerAngles() const { return math::EulerAngles(Rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(math::Euler(degrees)); }
    /// Both at once: one change instead of two.
    void SetPositionAndRotation(const Vec3& p, const Quat& q);
    /// World scale as far as it can be expressed as a vector (ignores skew).
    Vec3 LossyScale() const { return World()._lossyScale; }

    Vec3 Forward() const { return Rotation() * math::Forward; }
    Vec3 Up() const { return Rotation() * math::Up; }
    Vec3 Right() const { return Rotation() * math::Right; }
    void SetForward(const Vec3& f) { SetRotation(math::LookRotation(f)); }

    Mat4 LocalMatrix() const;
    Mat4 LocalToWorldMatrix() const { return Matrix(); }
    /// The inverse of LocalToWorldMatrix; an axis scaled to zero maps to zero instead of infinity.
    Mat4 WorldToLocalMatrix() const;

    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    /// Rotation only.
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(Rotation()) * world; }
    /// Rotation and scale.
    Vec3 TransformVector(const Vec3& local) const;
    Vec3 InverseTransformVector(const Vec3& world) const;

    enum class Space { World, Self };
    void Translate(const Vec3& delta, Space space = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    void LookAt(const Vec3& worldTarget, const Vec3& worldUp = math::Up);

    // Hierarchy.
    Transform* Parent() const;
    /// Reparents; with keepWorldPose the world position, rotation and scale stay as they were.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    std::size_t ChildCount() const;
    Transform& GetChild(std::size_t index) const;
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();

    /// Counts every change of any transform's local pose or parent in the process: while it stays the
    /// same, no world pose anywhere has changed.
    static std::uint64_t ChangeCount() { return s_changeCount; }
    /// Counts every change of any object's parent in the process (what is inherited down the hierarchy,
    /// other than the pose, can only change with it).
    static std::uint64_t ParentChangeCount() { return s_parentChanges; }
    /// Differs from any earlier value read while this world pose was current once the pose may have
    /// changed (its own change, an ancestor's, or a new parent).
    std::uint64_t WorldVersion() const { return _worldVersion; }

    /// The object's parent changed underneath (SceneObject adopting or releasing it): its world pose and its
    /// children's are stale.
    void HierarchyChanged();

private:
    struct WorldPose {
        Vec3 _position{0, 0, 0};
        Quat _rotation{1, 0, 0, 0};
        Vec3 _lossyScale{1, 1, 1};
        Mat4 _localToWorld{1.0f};
    };

    const WorldPose& World() const {
        if (_worldStale) Recompute();
        return _world;
    }
    // A root's matrix is built on first use: the physics reads and writes poses of many bodies every step
    // and needs no matrix for them.
    const Mat4& Matrix() const {
        World();
        if (_matrixStale) {
            _world._localToWorld = LocalMatrix();
            _matrixStale = false;
        }
        return _world._localToWorld;
    }
    void Recompute() const;
    // A local value changed: this subtree's world values are stale.
    void Changed();
    void Invalidate();

    Vec3 _localPosition{0, 0, 0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1, 1, 1};

    // A stale transform has only stale descendants (a read refreshes the ancestors first), so marking a
    // subtree stops where it meets one that already is.
    mutable WorldPose _world;
    mutable Mat4 _worldToLocal{1.0f};
    mutable bool _worldStale = true;
    mutable bool _inverseStale = true;
    // Only a root's matrix is ever stale on its own (its world pose is its local one).
    mutable bool _matrixStale = true;
    std::uint64_t _worldVersion = 0;

    static inline std::uint64_t s_changeCount = 0;
    static inline std::uint64_t s_parentChanges = 0;
    static inline std::uint64_t s_versions = 0;
};

} // namespace engine
