#pragma once
// An oriented box of a size (full edge lengths) around the collider's centre, in the object's frame.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return _size; }
    void SetSize(const Vec3& size);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;

private:
    Vec3 _size{1, 1, 1};
};

} // namespace engine
