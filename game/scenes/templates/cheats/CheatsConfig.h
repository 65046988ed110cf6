#pragma once
// The testing panel's tuned values (assets/config/CheatsConfig.json): the hidden keypad in the game scene's
// corners with its unlock sequence and the desktop developer key, the cheats window's layout and option
// texts, the coins one press grants, and the frame-rate label and cap. Lengths are reference pixels of the
// 1080 x 1920 layout.

#include <string>
#include <vector>

#include "engine/assets/ConfigAsset.h"
#include "engine/core/Math.h"

class CheatsConfig : public engine::ConfigAsset {
public:
    static constexpr const char* kAssetName = "CheatsConfig";

    struct Keypad {
        /// Digits 1 to 4: 1 top left, 2 top right, 3 bottom left, 4 bottom right.
        std::string queue = "4213314";
        /// Edge of each invisible corner square.
        float size = 150.0f;
        /// "F1" to "F12", or "" for none: opens the window on a desktop build.
        std::string developerKey = "F9";
        /// The key's input code (SDL's), 0 for none; set when the asset loads.
        int developerKeyCode = 0;
        void Read(engine::AssetReader& r);
    };
    struct Window {
        engine::Vec2 panelSize{940, 1056};
        float rowHeight = 120.0f;
        float gap = 24.0f;
        float fontSize = 48.0f;
        engine::Color backdropColor{0, 0, 0, 0.55f};
        engine::Color panelColor = engine::Color::FromHex(0xF4F6FB);
        engine::Color buttonColor = engine::Color::FromHex(0x4C7BD9);
        engine::Color buttonTextColor = engine::Color::FromHex(0xFFFFFF);
        engine::Color textColor = engine::Color::FromHex(0x2B2D42);
        engine::Color dropdownColor = engine::Color::FromHex(0xDDE5F5);
        /// Texts of the dropdowns' options, in the order of the saved modes.
        std::vector<std::string> ballMoveOptions{"Rolling", "Bouncing"};
        std::vector<std::string> partsOptions{"Disable", "Alpha", "Move"};
        void Read(engine::AssetReader& r);
    };
    struct Fps {
        float updateInterval = 0.5f;
        bool showMedian = false;
        float medianLearnrate = 0.05f;
        int targetFPS = 60;
        void Read(engine::AssetReader& r);
    };

    const Keypad& GetKeypad() const { return _keypad; }
    const Window& GetWindow() const { return _window; }
    int AddCoins() const { return _addCoins; }
    const Fps& GetFps() const { return _fps; }

    void Read(engine::AssetReader& reader) override;

private:
    Keypad _keypad;
    Window _window;
    int _addCoins = 1000;
    Fps _fps;
};
