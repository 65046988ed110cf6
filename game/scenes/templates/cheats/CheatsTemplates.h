#pragma once
// The cheats window template, "Cheats Window": the testing panel (coins, a ball of any level, the ball and
// piece modes, the frame rate) on a canvas of its own in front of the scene's interface and its other
// windows, laid out from the CheatsConfig asset.

class CheatsTemplates {
public:
    static constexpr const char* kCheatsWindowName = "Cheats Window";
    /// The window's data asset, which names the template.
    static constexpr const char* kCheatsWindowAsset = "CheatsWindow";

    /// Reads CheatsConfig (a bad file is logged, its defaults stand in) and registers the template.
    static void Register();
};
