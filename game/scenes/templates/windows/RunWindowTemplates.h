#pragma once
// The run's windows, opened through the scene's window manager: `StartWindow` (the board's window: the
// start button, bottom right, greyed while the board is empty, and the shop's buy button, bottom left),
// `GameWindow` (the camera-switch button shown during the run), `WinWindow` and `WinWindowWithBottle`
// (coins earned, the reward balls' pictures, the next-level button, and in the second the newly met
// bottle's picture), `LoseWindow` (the try-again card: what the lost run reached and the button that plays
// the level again) and `WinWindowBall`, one reward ball's picture. Each window draws on a canvas of its own
// above the game's interface, its card kept inside the screen's safe area and grown in with an overshoot;
// the layout comes from the `_run` block of the game scene asset, read when a window is made.

namespace engine {
class SceneObject;
}
struct RunSceneConfig;

class RunWindowTemplates {
public:
    static constexpr const char* kStartWindow = "StartWindow";
    static constexpr const char* kGameWindow = "GameWindow";
    static constexpr const char* kWinWindow = "WinWindow";
    static constexpr const char* kWinWindowWithBottle = "WinWindowWithBottle";
    static constexpr const char* kWinWindowBall = "WinWindowBall";
    static constexpr const char* kLoseWindow = "LoseWindow";
    /// The start button's object name, and the identifier its Button is bound under in the scene's context.
    static constexpr const char* kStartButtonName = "Start Button";

    static void Register();
    static void BuildStartWindow(engine::SceneObject& root, const RunSceneConfig& config);
    static void BuildGameWindow(engine::SceneObject& root, const RunSceneConfig& config);
    static void BuildWinWindow(engine::SceneObject& root, const RunSceneConfig& config, bool withBottle);
    static void BuildLoseWindow(engine::SceneObject& root, const RunSceneConfig& config);
    static void BuildWinWindowBall(engine::SceneObject& root, const RunSceneConfig& config);
};
