/*
 * Looks up the level's prefab in the catalogue, instantiates it at the given point and calls Init
 * with the level before handing the ball out. Both failures are logged and give null, so a caller
 * must check the result.
 */
#include "game/run/BallsFabric.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "game/catalogues/BallsContainer.h"
#include "game/run/BallEntity.h"

BallEntity* BallsFabric::CreateBall(const engine::Vec3& position, int level) const {
    const engine::PrefabRef& prefab = _container->GetConfig(level).Template();
    if (!prefab) {
        engine::Log::Error("BallsFabric: ball level " + std::to_string(level) + " names no run template");
        return nullptr;
    }
    // The quaternion is written w first, so 1, 0, 0, 0 is no rotation.
    auto* ball =
        engine::Instantiator::Instantiate<BallEntity>(*prefab.Get(), position, engine::Quat(1, 0, 0, 0));
    if (!ball) {
        engine::Log::Error("BallsFabric: the run template of ball level " + std::to_string(level) +
                           " has no BallEntity on its root");
        return nullptr;
    }
    ball->Init(level);
    return ball;
}

BallEntity* BallsFabric::CreateBallWithDestructibleObjects(const engine::Vec3& position, int level) const {
    return CreateBall(position, level);
}
