#pragma once
// The scenes of the build: the boot scene (build index 0) and the menu, game and bonus scenes by path.
// The menu is MenuScene, the game scene GameScene and the bonus scene BonusScene.

class GameScenes {
public:
    static constexpr const char* Boot = "Scenes/Boot";
    static constexpr const char* Menu = "Scenes/Menu";
    static constexpr const char* Game = "Scenes/Game";
    static constexpr const char* Bonus = "Scenes/Bonus";

    /// Registers every scene.
    static void Register();
};

/// Registers the game's scenes (see GameScenes).
inline void RegisterGameScenes() {
    GameScenes::Register();
}
