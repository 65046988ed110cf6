#pragma once
// Builds the game scene's always-visible interface under its canvas: the coin counter at the top centre
// and the sound and haptics switches at the top left, as the scene asset's "_hud" block places them.

namespace engine {
class Transform;
}
struct GameSceneHudConfig;

class GameSceneHud {
public:
    static void Build(engine::Transform& canvas, const GameSceneHudConfig& config);
};
