#pragma once
// The game scene's picture stages: the ball previews of the buy button ("Ball Buy") and of the new-tier
// window ("Ball New Tier") and the bottle preview of the win window, far below the level, bound into the
// scene's context by a PreviewsInstaller on their "Previews" parent.

namespace engine {
class Scene;
}

class GameScenePreviews {
public:
    static void Build(engine::Scene& scene);
};
