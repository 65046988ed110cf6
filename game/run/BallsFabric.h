#pragma once
// Creates run balls: the ball template of a level from the ball catalogue, at a point with no rotation and
// no parent, set up for that level. One per game scene (and bonus scene), bound in the scene's context.

#include "engine/core/Math.h"

class BallEntity;
class BallsContainer;

class BallsFabric {
public:
    explicit BallsFabric(const BallsContainer& container) : _container(&container) {}

    /// None (with an error line) when the level's template builds no BallEntity.
    BallEntity* CreateBall(const engine::Vec3& position, int level) const;
    /// The same as CreateBall; the normal level's run uses this one.
    BallEntity* CreateBallWithDestructibleObjects(const engine::Vec3& position, int level) const;

private:
    const BallsContainer* _container;
};
