#pragma once
// A capsule around the collider's centre: a radius, a total height (caps included) and the local axis it
// runs along (0 = X, 1 = Y, 2 = Z). A height below two radii gives a sphere.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    int Direction() const { return _direction; }
    /// 0, 1 or 2; anything else is an error in the log and keeps the axis.
    void SetDirection(int axis);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

} // namespace engine
