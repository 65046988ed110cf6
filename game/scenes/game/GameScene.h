#pragma once
// The game scene (GameScenes::Game), where a normal level is played: the sky, fog and sun, the track with
// one lane per board column, the main camera (with 3D pointer events) driven by the merge camera's view
// from behind and above the board, the empty "Board" and "Sell Area" anchors the board fills, and the level
// label. Every tuned value comes from GameSceneConfig, the board's size from CellsConfig; the catalogues and
// CellsConfig bind as the scene's installers.

namespace engine {
class Scene;
}

class GameScene {
public:
    /// Registers the builder under GameScenes::Game (again: replaces it).
    static void Register();
    static void Build(engine::Scene& scene);
};
