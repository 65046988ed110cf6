#pragma once
// The shop of the game scene: the buy button at the bottom left of the interface, the sell area's bucket,
// drop target and coin text at the "Sell Area" anchor the board places above its top row, the renderer
// the board's floating texts draw under, and the listener that opens the new-tier window. Every tuned
// value comes from the scene asset's shop block (ShopSceneConfig).

namespace engine {
class Scene;
}
class GameSceneConfig;

class GameSceneShop {
public:
    /// Needs the scene's "Interface" canvas and "Sell Area" anchor.
    static void Build(engine::Scene& scene, const GameSceneConfig& config);
};
