#pragma once
// The shop's templates and parts: the buy button (bottom left of the board's window: the ball on sale's
// picture, its level, the counter and the price; see UIBuyButton), `NewTierItemWindow`, the window that
// presents a new ball level (a dimmed screen with a card: title, the ball's picture, "Level n" and a button
// that closes it; the card grows in and the window fades, both ways), and `SellCoinsText`, the pooled
// "+amount" that rises over the sell area and fades. Texts, colours, sizes and timings come from the game
// scene's asset (its shop block).

#include "game/scenes/game/ShopSceneConfig.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

class ShopTemplates {
public:
    static constexpr const char* kNewTierWindowName = "NewTierItemWindow";
    static constexpr const char* kSellCoinsTextName = "SellCoinsText";
    /// The buy button's object name, and the identifier its Button is bound under in the scene's context.
    static constexpr const char* kBuyButtonName = "Buy Button";

    /// Registers both; each reads the game scene's asset when an instance is made.
    static void Register();
    /// The buy button as a child of `parent`, placed from its lower-left corner.
    static void BuildBuyButton(engine::Transform& parent, const ShopSceneConfig::BuyButton& config);
    static void BuildNewTierWindow(engine::SceneObject& root, const ShopSceneConfig& config);
    static void BuildSellCoinsText(engine::SceneObject& root, const ShopSceneConfig& config);
};
