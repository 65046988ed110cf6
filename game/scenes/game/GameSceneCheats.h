#pragma once
// Builds the game scene's way into the cheats window: four invisible keypad buttons in the screen's
// corners, on a canvas behind the scene's interface so they never take a press meant for a control, the
// listener that opens the window on the unlock sequence (or the desktop developer key), and the frame-rate
// cap. Values from the CheatsConfig asset.

namespace engine {
class Scene;
}

class GameSceneCheats {
public:
    static void Build(engine::Scene& scene);
};
