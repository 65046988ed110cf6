#pragma once
// The light and air a 3D scene of the game shares: the ambient light and the fog that fades the ground
// into the sky's colour at the horizon, and the sun.

#include "game/scenes/game/GameSceneConfig.h"

namespace engine {
class Scene;
}

class SceneLook {
public:
    static void Build(engine::Scene& scene, const GameSceneConfig::Sky& sky, const GameSceneConfig::Sun& sun);
};
