#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

Transform* Transform::Parent() const {
    auto* p = GetObject().Parent();
    return p ? &p->GetTransform() : nullptr;
}

Vec3 Transform::Position() const {
    const Transform* p = Parent();
    return p ? p->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vec3& world) {
    const Transform* p = Parent();
    _localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::Rotation() const {
    const Transform* p = Parent();
    return p ? glm::normalize(p->Rotation() * _localRotation) : _localRotation;
}

void Transform::SetRotation(const Quat& world) {
    const Transform* p = Parent();
    _localRotation = glm::normalize(p ? glm::inverse(p->Rotation()) * world : world);
}

Vec3 Transform::LossyScale() const {
    const Transform* p = Parent();
    return p ? p->LossyScale() * _localScale : _localScale;
}

Mat4 Transform::LocalMatrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), _localPosition);
    m = m * glm::mat4_cast(_localRotation);
    return glm::scale(m, _localScale);
}

Mat4 Transform::LocalToWorldMatrix() const {
    const Transform* p = Parent();
    return p ? p->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    // Composed step by step (not through a matrix) to keep unscaled hierarchies exact.
    Vec3 p = _localRotation * (_localScale * local) + _localPosition;
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Transform* parent = Parent();
    Vec3 p = parent ? parent->InverseTransformPoint(world) : world;
    Vec3 unrotated = glm::inverse(_localRotation) * (p - _localPosition);
    return {_localScale.x != 0 ? unrotated.x / _localScale.x : 0.0f,
            _localScale.y != 0 ? unrotated.y / _localScale.y : 0.0f,
            _localScale.z != 0 ? unrotated.z / _localScale.z : 0.0f};
}

Vec3 Transform::TransformVector(const Vec3& local) const {
    Vec3 v = _localRotation * (_localScale * local);
    const Transform* parent = Parent();
    return parent ? parent->TransformVector(v) : v;
}

Vec3 Transform::InverseTransformVector(const Vec3& world) const {
    const Transform* parent = Parent();
    Vec3 v = parent ? parent->InverseTransformVector(world) : world;
    Vec3 u = glm::inverse(_localRotation) * v;
    return {_localScale.x != 0 ? u.x / _localScale.x : 0.0f, _localScale.y != 0 ? u.y / _localScale.y : 0.0f,
            _localScale.z != 0 ? u.z / _localScale.z : 0.0f};
}

void Transform::Translate(const Vec3& delta, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
    Quat q = math::Euler(eulerDegrees);
    if (space == Space::Self) {
        _localRotation = glm::normalize(_localRotation * q);
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
    Quat q = math::AngleAxis(degrees, axis);
    if (space == Space::Self) {
        _localRotation = glm::normalize(_localRotation * q);
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
    Vec3 d = worldTarget - Position();
    if (glm::length(d) < 1e-9f) return;
    SetRotation(math::LookRotation(d, worldUp));
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    SceneObject& self = GetObject();
    SceneObject* newParent = parent ? &parent->GetObject() : nullptr;
    if (newParent == self.Parent()) return;
    // A parent may not become its own descendant.
    for (SceneObject* a = newParent; a; a = a->Parent())
        if (a == &self) return;

    Vec3 worldPos = Position();
    Quat worldRot = Rotation();
    Vec3 worldScale = LossyScale();

    auto owned = self.DetachOwnership();
    if (newParent) {
        newParent->AdoptChild(std::move(owned));
    } else {
        self._scene->AdoptRoot(std::move(owned));
    }

    if (keepWorldPose) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent ? parent->LossyScale() : Vec3(1.0f);
        _localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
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
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject& self = GetObject();
    SceneObject* p = self.Parent();
    if (!p) return;
    auto owned = self.DetachOwnership();
    p->AdoptChild(std::move(owned), index);
}

void Transform::SetAsLastSibling() {
    SceneObject* p = GetObject().Parent();
    if (p) SetSiblingIndex(static_cast<int>(p->ChildCount()));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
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
