#pragma once
// What a designer tunes in the menu scene (assets/config/scenes/MenuScene.json): the sky and sun, the title
// and level label, the row of level bottles (how many, the dots between them, the sizes of the current and
// the other bottles, which bottle levels their pictures show, the corks and the cork's pop), the Play button
// and the game scene's button back to the menu. The constructor defaults are the shipped look; every value
// is checked at load, a bad one an error naming the file and the key.

#include <string>

#include "engine/assets/ConfigAsset.h"
#include "engine/core/Math.h"

class MenuSceneConfig : public engine::ConfigAsset {
public:
    static constexpr const char* kAssetName = "scenes/MenuScene";

    struct Look {
        engine::Color sky = engine::Color::FromHex(0xCFEAFB);
        engine::Color ambientLight = engine::Color::FromHex(0x8A93A6);
        engine::Vec3 sunEulerAngles{40, -30, 0};
        engine::Color sunColor = engine::Color::FromHex(0xFFF7EA);
        float sunIntensity = 0.7f;
        void Read(engine::AssetReader& r);
    };
    struct Label {
        std::string text;
        float fontSize = 64;
        /// Distance of the label's centre from the top of the reference screen, in reference pixels.
        float top = 300;
        engine::Color color = engine::Color::FromHex(0x2B4C7E);
        void Read(engine::AssetReader& r);
    };
    struct Row {
        /// The row's centre above the middle of the reference screen, and the gap between its elements.
        float y = 60;
        float spacing = 8;
        int bottlesCount = 5;
        int dotsCount = 2;
        engine::Vec2 dotSize{14, 14};
        engine::Color dotColor = engine::Color::FromHex(0x7F9CC0);
        void Read(engine::AssetReader& r);
    };
    struct Bottle {
        engine::Vec2 bigSize{260, 390};
        engine::Vec2 smallSize{140, 210};
        /// The picture's share of the bottle's width, centred (the preview pictures are narrower than the
        /// bottles' rectangles).
        float pictureWidth = 0.75f;
        /// Bottle levels (zero-based) the current level's picture and every other picture show.
        int chosenModelLevel = 3;
        int otherModelLevel = 1;
        /// The number: its size, colour and height on the bottle as a share of the bottle's height.
        float numberSize = 52;
        engine::Color numberColor = engine::Color::FromHex(0x2B4C7E);
        float numberY = 0.3f;
        /// The corks over the pictures' own: centre heights (where the chosen and the other model's cork
        /// shows) and size, as shares of the bottle's rectangle.
        float chosenCorkY = 0.775f;
        float closedCorkY = 0.715f;
        engine::Vec2 corkSize{0.22f, 0.08f};
        engine::Color chosenCorkColor = engine::Color::FromHex(0xF2B134);
        engine::Color closedCorkColor = engine::Color::FromHex(0x6B7A8F);
        /// The current cork's pop when Play is pressed: how far up (reference pixels) and how long.
        float corkPop = 70;
        float corkDuration = 0.45f;
        /// A bonus level's star: its centre as shares of the bottle's rectangle, its edge in reference
        /// pixels.
        engine::Vec2 bonusStarAt{0.78f, 0.9f};
        float bonusStarSize = 72;
        void Read(engine::AssetReader& r);
    };
    struct Button {
        engine::Vec2 size{560, 190};
        /// Centre: distance from the anchoring screen edges (bottom-centre for Play, top-right for the
        /// game scene's menu button), in reference pixels.
        engine::Vec2 offset{0, 330};
        engine::Color color = engine::Color::FromHex(0x3CC45A);
        std::string text = "Play";
        float fontSize = 96;
        engine::Color textColor = engine::Color::White();
        void Read(engine::AssetReader& r);
    };

    MenuSceneConfig();

    const Look& GetLook() const { return _look; }
    const Label& GetTitle() const { return _title; }
    const Label& GetLevelLabel() const { return _levelLabel; }
    const Row& GetRow() const { return _row; }
    const Bottle& GetBottle() const { return _bottle; }
    const Button& GetPlayButton() const { return _playButton; }
    /// Seconds between the press on Play and the level's load.
    float PlayDelay() const { return _playDelay; }
    /// The least room, in reference pixels, the menu's column needs: a shorter or narrower screen shows it
    /// scaled down rather than overlapping the title, the row of bottles and Play.
    engine::Vec2 LayoutSize() const { return _layoutSize; }
    const Button& GetGameSceneMenuButton() const { return _gameSceneMenuButton; }

    void Read(engine::AssetReader& reader) override;

private:
    Look _look;
    Label _title;
    Label _levelLabel;
    Row _row;
    Bottle _bottle;
    Button _playButton;
    float _playDelay = 1.0f;
    engine::Vec2 _layoutSize{1080, 1920};
    Button _gameSceneMenuButton;
};
