#pragma once
// What the game scene's pooled effects need: the scene's object pool, which hands out the liquid splashes
// of broken bottles (and the floating texts and bursts of the other handlers).

namespace engine {
class Scene;
}

class GameSceneEffects {
public:
    static void Build(engine::Scene& scene);
};
