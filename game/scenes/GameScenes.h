#pragma once
// The scenes of the build: the boot scene (build index 0) and the menu, game and bonus scenes by path.
// The menu is MenuScene and the game scene GameScene; the scenes that have no real content yet are registered
// as placeholders (an empty scene with a marker object), so the flow between them is the game's real one.

class GameScenes {
public:
    static constexpr const char* Boot = "Scenes/Boot";
    static constexpr const char* Menu = "Scenes/Menu";
    static constexpr const char* Game = "Scenes/Game";
    static constexpr const char* Bonus = "Scenes/Bonus";

    /// Registers every scene; a placeholder's path already registered (the real scene) is kept.
    static void Register();
};

/// Registers the game's scenes (see GameScenes).
inline void RegisterGameScenes() {
    GameScenes::Register();
}
