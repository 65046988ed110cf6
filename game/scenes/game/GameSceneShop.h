#pragma once
// The shop of the game scene: the sell area's bucket, drop target and coin text at the "Sell Area" anchor
// the board places above its top row, the renderer the board's floating texts draw under, and the listener
// that opens the new-tier window. The buy button belongs to the board's window (StartWindow, see
// ShopTemplates::BuildBuyButton), so it leaves with the board when a run starts. Every tuned value comes
// from the scene asset's shop block (ShopSceneConfig).

namespace engine {
class Scene;
}
class GameSceneConfig;

class GameSceneShop {
public:
    /// Needs the scene's "Sell Area" anchor.
    static void Build(engine::Scene& scene, const GameSceneConfig& config);
};
