#pragma once
// A sphere of a radius around the collider's centre. A non-uniform object scale scales the radius by its
// largest component.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;

private:
    float _radius = 0.5f;
};

} // namespace engine
