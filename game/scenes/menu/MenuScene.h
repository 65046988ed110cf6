#pragma once
// The menu scene (GameScenes::Menu), where a returning player lands: the title, the level label, the row of
// level bottles around the level now due (MenuWindow) with their pictures from two bottle previews, and the
// Play button that loads that level. Every tuned value from MenuSceneConfig.

namespace engine {
class Scene;
}

class MenuScene {
public:
    /// Registers the builder under GameScenes::Menu (again: replaces it).
    static void Register();
    static void Build(engine::Scene& scene);
};
