#pragma once
// The scenes of the build: the boot scene (build index 0) and the menu, game and bonus scenes by path.
// The menu is MenuScene, the game scene GameScene and the bonus scene BonusScene.

class GameScenes {
public:
    static constexpr const char* Boot = "Scenes/Boot";
    static constexpr const char* Menu = "Scenes/Menu";
    static constexpr const char* Game = "Scenes/Game";
    static constexpr const char* Bonus = "Scenes/Bonus";

    /// The scenes' worlds are laid out for a 9:16 portrait screen; on a taller one (19.5:9, 21:9) their
    /// cameras keep that width (engine::Camera::narrowestAspect), so the board's columns stay on screen.
    static constexpr float NarrowestLayoutAspect = 9.0f / 16.0f;

    /// Registers every scene.
    static void Register();
};

/// Registers the game's scenes (see GameScenes).
inline void RegisterGameScenes() {
    GameScenes::Register();
}
