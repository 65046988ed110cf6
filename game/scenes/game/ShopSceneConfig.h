#pragma once
// What a designer tunes of the game scene's shop (the "_shop" block of assets/config/scenes/GameScene.json):
// the buy button at the bottom left, the sell area's bucket and its floating coin text, the new-tier window
// and its animation, and the formula of the ball inside a gift. Sizes and positions of interface elements
// are reference pixels of the 1080 x 1920 layout; the sell area's are world units around its anchor.

#include <string>

#include "Gearbox/Formula/Formula.h"
#include "engine/core/Math.h"
#include "engine/core/TextOutline.h"
#include "engine/services/IHaptics.h"

namespace engine {
class AssetReader;
}

struct ShopSceneConfig {
    struct BuyButton {
        /// The lower-left corner's distance from the screen's lower-left corner, and the button's size.
        engine::Vec2 position{36, 48};
        engine::Vec2 size{500, 300};
        engine::Color color = engine::Color::FromHex(0x3DBB6C);
        /// The ball's picture at the left, this wide and high.
        float iconSize = 230.0f;
        /// The part of the preview's picture shown (x, y, width, height in 0-1): the middle, so the ball
        /// fills the picture.
        engine::Vec4 iconUv{0.2f, 0.2f, 0.6f, 0.6f};
        float priceFontSize = 58.0f;
        float levelFontSize = 54.0f;
        float counterFontSize = 44.0f;
        engine::Color textColor = engine::Color::White();
        /// The level's badge on the picture.
        engine::Color badgeColor = engine::Color::FromHex(0x2B4C7E);
        /// {0} is the formatted price.
        std::string textFormat = "Buy: {0}";
        std::string noSpaceString = "No space";
        std::string levelFormat = "{0}";
        std::string counterFormat = "{0}/{1}";
        engine::Color canBuyColor = engine::Color::White();
        engine::Color cannotBuyColor{1, 0, 0, 1};
        /// The dark rim of the button's texts: they stay readable when a refusal greys the button.
        engine::TextOutline textOutline{engine::Color::FromHex(0x14301F, 0.9f), 3};
        void Read(engine::AssetReader& r);
    };
    struct SellArea {
        /// Edge of the bucket icon, facing the merge camera.
        float bucketSize = 0.95f;
        /// The press-through drop target around the bucket (width, height).
        engine::Vec2 dropSize{1.1f, 1.1f};
        engine::Color normalColor = engine::Color::White();
        engine::Color dragColor = engine::Color::FromHex(0xFF5A5A);
        /// The coin text appears this far from the bucket's centre.
        engine::Vec3 coinsOffset{0, 0.55f, 0};
        std::string coinsFormat = "+{0}";
        float coinsFontSize = 72.0f;
        engine::Color coinsColor = engine::Color::FromHex(0xF5A300);
        /// The text rises this many reference pixels and fades out over its lifetime (seconds).
        float coinsRise = 140.0f;
        float coinsLifetime = 1.0f;
        engine::HapticPattern hapticType = engine::HapticPattern::LightImpact;
        void Read(engine::AssetReader& r);
    };
    struct NewTierWindow {
        std::string title = "New ball!";
        /// {0} is the level, one-based.
        std::string levelFormat = "Ball {0}";
        std::string buttonText = "Great!";
        engine::Color dimColor{0, 0, 0, 0.55f};
        engine::Vec2 cardSize{820, 1040};
        engine::Color cardColor = engine::Color::White();
        engine::Color textColor = engine::Color::FromHex(0x2B4C7E);
        engine::Color buttonColor = engine::Color::FromHex(0x3DBB6C);
        float titleFontSize = 84.0f;
        float levelFontSize = 76.0f;
        float buttonFontSize = 60.0f;
        float pictureSize = 520.0f;
        engine::Vec2 buttonSize{460, 150};
        /// Seconds of real time: the card grows in and shrinks away.
        float openDuration = 0.35f;
        float closeDuration = 0.2f;
        /// Lower zero-based levels are never announced.
        int firstAnnouncedLevel = 2;
        /// Seconds of real time from the merge to the window, so the merge is seen first.
        float openDelay = 0.4f;
        void Read(engine::AssetReader& r);
    };

    BuyButton buyButton;
    SellArea sellArea;
    NewTierWindow newTierWindow;
    /// The zero-based level of the ball inside a gift; {0} is the number of normal levels finished.
    /// Checked for the first 1000 normal levels when the asset loads (a failure is logged; such a gift
    /// opens into a level-0 ball). The default is the shipped tuning.
    Gearbox::Formula::Formula<int> giftBallLevel{"{0}*0.25"};
    /// The world interface renderer the floating texts of the board draw under.
    std::string worldRenderer = "Board Texts";

    void Read(engine::AssetReader& r);
};
