/*
 * Keeps local values as the source of truth and derives world values from them on demand. Setters
 * store a local value, then mark the subtree stale; the next world read recomputes from the
 * parent, which first refreshes its own ancestors. World-space setters convert through the
 * parent's inverse and end in the local setters. Reparenting and reordering move the object's
 * ownership through SceneObject and Scene.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

Transform* Transform::Parent() const {
    auto* p = GetObject().Parent();
    return p ? &p->GetTransform() : nullptr;
}

namespace {
// Inverse of a scale where an axis scaled to zero maps to zero, as InverseTransformPoint always did.
Vec3 SafeInverse(const Vec3& s) {
    // A collapsed axis cannot be inverted, so it gets 0, which keeps infinities and NaNs out of
    // the inverse matrix.
    return {s.x != 0 ? 1.0f / s.x : 0.0f, s.y != 0 ? 1.0f / s.y : 0.0f, s.z != 0 ? 1.0f / s.z : 0.0f};
}
} // namespace

void Transform::Changed() {
    // Counted even when the transform is already stale, because Invalidate may return at once and
    // leave no other trace of the change.
    ++s_changeCount;
    Invalidate();
}

void Transform::HierarchyChanged() {
    ++s_changeCount;
    ++s_parentChanges;
    // Marking this subtree is enough: a stale parent's other children are stale already.
    Invalidate();
}

void Transform::Invalidate() {
    // Repeated changes with no read between them cost one walk of the subtree. This relies on a
    // stale transform having no fresh descendant.
    if (_worldStale) return;
    _worldStale = true;
    _inverseStale = true;
    // Versions come from one process-wide counter, so no two transforms share a nonzero value. Two
    // changes without a read between them advance it once, as the pose was already marked
    // outdated.
    _worldVersion = ++s_versions;
    const SceneObject& self = GetObject();
    for (std::size_t i = 0, n = self.ChildCount(); i < n; ++i)
        self.Child(i).GetTransform().Invalidate();
}

void Transform::Recompute() const {
    WorldPose& w = _world;
    if (const Transform* p = Parent()) {
        // Matrix() must run before the parent's _world is used below: it brings the parent's pose
        // up to date, recursing up to the root.
        const Mat4& parent = p->Matrix();
        const WorldPose& pw = p->_world;
        w._localToWorld = parent * LocalMatrix();
        w._position = Vec3(parent * Vec4(_localPosition, 1.0f));
        // Renormalised at each level so rounding errors do not build up down a deep hierarchy.
        w._rotation = glm::normalize(pw._rotation * _localRotation);
        // Multiplied axis by axis, without regard to the rotation between the levels.
        w._lossyScale = pw._lossyScale * _localScale;
        _matrixStale = false;
    } else {
        // A root's pose is its local one, so only the matrix is left to build, when Matrix() is
        // first asked for it.
        _matrixStale = true;
        w._position = _localPosition;
        w._rotation = _localRotation;
        w._lossyScale = _localScale;
    }
    _worldStale = false;
}

void Transform::SetLocalPosition(const Vec3& p) {
    _localPosition = p;
    Changed();
}

void Transform::SetLocalRotation(const Quat& q) {
    _localRotation = glm::normalize(q);
    Changed();
}

void Transform::SetLocalScale(const Vec3& s) {
    _localScale = s;
    Changed();
}

void Transform::SetLocalPositionAndRotation(const Vec3& p, const Quat& q) {
    _localPosition = p;
    _localRotation = glm::normalize(q);
    Changed();
}

void Transform::SetPosition(const Vec3& world) {
    const Transform* p = Parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const Quat& world) {
    const Transform* p = Parent();
    // World rotation is parent * local, so the local one is inverse(parent) * world.
    SetLocalRotation(p ? glm::inverse(p->Rotation()) * world : world);
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    const Transform* p = Parent();
    if (!p) {
        SetLocalPositionAndRotation(position, rotation);
        return;
    }
    SetLocalPositionAndRotation(p->InverseTransformPoint(position), glm::inverse(p->Rotation()) * rotation);
}

Mat4 Transform::LocalMatrix() const {
    // translate * rotate * scale, written out: the same values without two full matrix products.
    Mat4 m = glm::mat4_cast(_localRotation);
    // Scaling the columns of the rotation matrix equals multiplying by the scale on the right, so
    // scale applies before rotation.
    m[0] *= _localScale.x;
    m[1] *= _localScale.y;
    m[2] *= _localScale.z;
    m[3] = Vec4(_localPosition, 1.0f);
    return m;
}

Mat4 Transform::WorldToLocalMatrix() const {
    if (_worldStale || _inverseStale) {
        // Clears _worldStale before the inverse is cached. Otherwise a later Invalidate would
        // return early and leave an outdated inverse marked as current.
        World();
        // Composed level by level so a zero scale stays finite.
        Mat4 m = glm::scale(Mat4(1.0f), SafeInverse(_localScale)) *
                 glm::mat4_cast(glm::inverse(_localRotation)) * glm::translate(Mat4(1.0f), -_localPosition);
        const Transform* p = Parent();
        // A world point passes through the ancestors' inverses first and this level's last, hence
        // the parent's matrix on the right.
        _worldToLocal = p ? m * p->WorldToLocalMatrix() : m;
        _inverseStale = false;
    }
    return _worldToLocal;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(LocalToWorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(WorldToLocalMatrix() * Vec4(world, 1.0f));
}

Vec3 Transform::TransformVector(const Vec3& local) const {
    // A w of 0 leaves the translation out; points use 1.
    return Vec3(LocalToWorldMatrix() * Vec4(local, 0.0f));
}

Vec3 Transform::InverseTransformVector(const Vec3& world) const {
    return Vec3(WorldToLocalMatrix() * Vec4(world, 0.0f));
}

void Transform::Translate(const Vec3& delta, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
    Quat q = math::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(_localRotation * q);
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
    Quat q = math::AngleAxis(degrees, axis);
    if (space == Space::Self) {
        SetLocalRotation(_localRotation * q);
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
    Vec3 d = worldTarget - Position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (glm::length(d) < 1e-9f) return;
    SetRotation(math::LookRotation(d, worldUp));
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    SceneObject& self = GetObject();
    SceneObject* newParent = parent ? &parent->GetObject() : nullptr;
    // Covers a root given a null parent too: nothing moves and no notification goes out.
    if (newParent == self.Parent()) return;
    // A parent may not become its own descendant.
    for (SceneObject* a = newParent; a; a = a->Parent())
        if (a == &self) return;

    // Read before the detach, while the old parent still defines the world pose.
    Vec3 worldPos = Position();
    Quat worldRot = Rotation();
    Vec3 worldScale = LossyScale();

    // Ownership is held here between the two parents, so the object stays alive while it belongs
    // to neither.
    auto owned = self.DetachOwnership();
    if (newParent) {
        newParent->AdoptChild(std::move(owned));
    } else {
        self._scene->AdoptRoot(std::move(owned));
    }

    if (keepWorldPose) {
        Vec3 ps = parent ? parent->LossyScale() : Vec3(1.0f);
        // Divides out the new parent's scale: a world scale of 6 under a parent of 2 becomes 3
        // locally. On an axis where the parent's scale is 0 the world value is taken as it is.
        _localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
        // Also marks the directly written _localScale as changed, so it has to come after it.
        SetPositionAndRotation(worldPos, worldRot);
    }
    // Both calls come last, so whatever they trigger finds the new parent and the final pose in
    // place.
    self.NotifyParentChanged();
    self.RefreshActivation();
}

std::size_t Transform::ChildCount() const {
    return GetObject().ChildCount();
}
Transform& Transform::GetChild(std::size_t index) const {
    return GetObject().Child(index).GetTransform();
}

Transform* Transform::Find(const std::string& path) const {
    SceneObject* o = GetObject().FindChild(path);
    return o ? &o->GetTransform() : nullptr;
}

int Transform::GetSiblingIndex() const {
    const SceneObject& self = GetObject();
    if (const SceneObject* p = self.Parent()) {
        for (std::size_t i = 0; i < p->_children.size(); ++i)
            if (p->_children[i].get() == &self) return static_cast<int>(i);
    }
    // Roots report 0, whatever their place in the scene.
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject& self = GetObject();
    SceneObject* p = self.Parent();
    // Roots keep their order: without a parent the call does nothing.
    if (!p) return;
    auto owned = self.DetachOwnership();
    p->AdoptChild(std::move(owned), index);
}

void Transform::SetAsLastSibling() {
    SceneObject* p = GetObject().Parent();
    if (p) SetSiblingIndex(static_cast<int>(p->ChildCount()));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at the object itself, so a transform counts as a child of itself.
    for (const SceneObject* o = &GetObject(); o; o = o->Parent())
        if (o == &ancestor.GetObject()) return true;
    return false;
}

Transform& Transform::Root() {
    SceneObject* o = &GetObject();
    while (o->Parent())
        o = o->Parent();
    return o->GetTransform();
}

} // namespace engine
