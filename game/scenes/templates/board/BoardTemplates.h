#pragma once
// The 3D board's family: `BoardCell`, a cell with a low-key plate behind its item and a thin collider on
// the Board layer as the drop target; `BoardBall` and `BoardGift`, the items pressed through a sphere
// collider, the ball dressed with its level's model by the board's factory, the gift carrying GiftModel and
// opening on a click (Gift).
// Sizes and colours come from the game scene's asset (its board block).

namespace engine {
class SceneObject;
}
class GameSceneConfig;
class GiftLook;

class BoardTemplates {
public:
    static constexpr const char* kCellName = "BoardCell";
    static constexpr const char* kBallName = "BoardBall";
    static constexpr const char* kGiftName = "BoardGift";

    /// Reads the game scene's asset and GiftLook (a bad file is logged, its defaults stand in) and
    /// registers the family.
    static void Register();
    static void BuildCell(engine::SceneObject& root, const GameSceneConfig& config);
    static void BuildBall(engine::SceneObject& root, const GameSceneConfig& config);
    static void BuildGift(engine::SceneObject& root, const GameSceneConfig& config, const GiftLook& gift);
};
