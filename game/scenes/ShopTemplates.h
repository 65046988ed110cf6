#pragma once
// The shop's templates: `NewTierItemWindow`, the window that presents a new ball level (a dimmed screen
// with a card: title, the ball's picture, "Level n" and a button that closes it; the card grows in and
// the window fades, both ways), and `SellCoinsText`, the pooled "+amount" that rises over the sell area
// and fades. Texts, colours, sizes and timings come from the game scene's asset (its shop block).

namespace engine {
class SceneObject;
}
struct ShopSceneConfig;

class ShopTemplates {
public:
    static constexpr const char* kNewTierWindowName = "NewTierItemWindow";
    static constexpr const char* kSellCoinsTextName = "SellCoinsText";

    /// Registers both; each reads the game scene's asset when an instance is made.
    static void Register();
    static void BuildNewTierWindow(engine::SceneObject& root, const ShopSceneConfig& config);
    static void BuildSellCoinsText(engine::SceneObject& root, const ShopSceneConfig& config);
};
