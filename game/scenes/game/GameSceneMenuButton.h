#pragma once
// The game scene's button back to the menu, under the scene's canvas near the top-right corner (looks from
// the menu scene's asset, where the menu's buttons are tuned).

namespace engine {
class Transform;
}

class GameSceneMenuButton {
public:
    static void Build(engine::Transform& canvas);
};
