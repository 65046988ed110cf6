#pragma once
// What a designer tunes in the game scene (assets/config/scenes/GameScene.json): the sky, fog and sun, the
// cameras, where the board and the sell area hang, the coin counter and switches (GameSceneHudConfig), the
// shop (ShopSceneConfig), and the track's lanes, stripes and finish line (the number of lanes is the
// board's column count, from CellsConfig). The constructor defaults are the shipped look, so a scene whose
// asset cannot be read still looks right. Every value is checked at load: a bad one is an error naming the
// file and the key.

#include <string>

#include "engine/assets/ConfigAsset.h"
#include "engine/core/Math.h"
#include "game/scenes/game/GameSceneHudConfig.h"
#include "game/scenes/game/GameSceneLinesConfig.h"
#include "game/scenes/game/RunSceneConfig.h"
#include "game/scenes/game/ShopSceneConfig.h"
#include "game/scenes/game/TutorialSceneConfig.h"

class GameSceneConfig : public engine::ConfigAsset {
public:
    static constexpr const char* kAssetName = "scenes/GameScene";

    struct Pose {
        engine::Vec3 position{0, 0, 0};
        /// Degrees.
        engine::Vec3 eulerAngles{0, 0, 0};
        void Read(engine::AssetReader& r);
    };
    struct Sky {
        engine::Color color = engine::Color::FromHex(0xCFEAFB);
        engine::Color ambientLight = engine::Color::FromHex(0x8A93A6);
        /// Distances from the camera where the fog starts and where it hides everything.
        float fogStart = 22.0f;
        float fogEnd = 85.0f;
        void Read(engine::AssetReader& r);
    };
    struct Sun {
        engine::Vec3 eulerAngles{60, -30, 0};
        engine::Color color = engine::Color::FromHex(0xFFF7EA);
        float intensity = 0.5f;
        void Read(engine::AssetReader& r);
    };
    struct MainCamera {
        float nearClip = 0.3f;
        float farClip = 200.0f;
        /// Seconds to glide between the board view and the run's views.
        float blendTime = 1.0f;
        void Read(engine::AssetReader& r);
    };
    struct MergeCamera {
        Pose pose{{0, 6.0f, -17.0f}, {19, 0, 0}};
        /// For each board row past the board's centred rows the camera stands this much farther back along
        /// its view, so a taller board still fits between the counters at the top and the buttons below.
        float pullBackPerRow = 2.0f;
        float fieldOfView = 60.0f;
        int priority = 10;
        void Read(engine::AssetReader& r);
    };
    struct Board {
        /// The centre of a grid of up to `centredRows` rows; the board's cells face the merge camera from
        /// here.
        Pose pose{{0, 1.6f, -10.0f}, {0, 0, 0}};
        /// Rows beyond this many grow the board upward, its bottom row staying where this many rows put it:
        /// lower, it would sink behind the buttons at the bottom of the screen.
        int centredRows = 3;
        /// The sell area sits this high above the centre of the board's top row (the board's rows and
        /// columns are its CellsConfig's), this far along X from the board's centre: over the right column.
        float sellAreaYOffset = 1.25f;
        float sellAreaX = 1.725f;
        /// The cell plates: their colour and edge as a share of the cell step (the gaps show the backing).
        engine::Color cellColor = engine::Color::FromHex(0xE4F1FB);
        float cellSize = 0.86f;
        /// The backing behind all cells, this much wider than the columns on each side.
        engine::Color backgroundColor = engine::Color::FromHex(0x9CBBD9);
        float backgroundMargin = 0.12f;
        /// Diameter of an item's press target as a share of the cell step; the plates stand its radius
        /// behind the items' centres.
        float itemSize = 0.78f;
        float ItemRadius(float step) const { return 0.5f * itemSize * step; }
        /// The invisible surface a dragged item slides over: width and height around the board's centre.
        engine::Vec2 dragSurfaceSize{12.0f, 9.0f};
        /// Seconds of game time a press on an item must last before it drags; released sooner, a click.
        float clickDuration = 0.1f;
        /// How far a dragged item comes off the board towards the camera, as a share of the cell step:
        /// enough to pass in front of its neighbours and their numbers.
        float dragLift = 0.9f;
        void Read(engine::AssetReader& r);
    };
    struct Track {
        /// Where the strip begins (under the board) and how far it runs along +Z.
        float startZ = -14.0f;
        float length = 62.0f;
        /// Also the distance between neighbouring board cells, so each lane lies under its column.
        float laneWidth = 1.15f;
        /// The thin stripes between lanes and the margin outside the outer lanes.
        float stripeWidth = 0.12f;
        float borderWidth = 0.3f;
        /// The strip's own height above the field around it, and how deep the lanes lie inlaid in it.
        float thickness = 0.3f;
        float inlayDepth = 0.02f;
        engine::Color laneColor = engine::Color::FromHex(0xFBE3BD);
        engine::Color stripeColor = engine::Color::FromHex(0xFFFFFF);
        void Read(engine::AssetReader& r);
    };
    struct Finish {
        /// Where the finish line lies until the line generator moves it after the level's bottles.
        float z = 25.0f;
        int rows = 3;
        /// Edge of one chequer square; the row is as many squares as fill the strip's width.
        float tileSize = 0.75f;
        /// Height of the squares above the lanes.
        float lift = 0.01f;
        engine::Color colorA = engine::Color::FromHex(0x2B2D42);
        engine::Color colorB = engine::Color::FromHex(0xFFFFFF);
        void Read(engine::AssetReader& r);
    };
    struct Field {
        /// The meadow around the track, a square this wide under the strip.
        engine::Color color = engine::Color::FromHex(0xBDE8C4);
        float size = 400.0f;
        void Read(engine::AssetReader& r);
    };
    struct LevelLabel {
        /// "{0}" is the level number the player sees.
        std::string text = "Level {0}";
        float fontSize = 64.0f;
        /// Distance of the label's centre from the top of the reference screen, in reference pixels.
        float top = 230.0f;
        engine::Color color = engine::Color::FromHex(0x2B4C7E);
        void Read(engine::AssetReader& r);
    };

    const Sky& GetSky() const { return _sky; }
    const Sun& GetSun() const { return _sun; }
    const MainCamera& GetMainCamera() const { return _mainCamera; }
    const MergeCamera& GetMergeCamera() const { return _mergeCamera; }
    const Board& GetBoard() const { return _board; }
    const Track& GetTrack() const { return _track; }
    const Finish& GetFinish() const { return _finish; }
    const Field& GetField() const { return _field; }
    const LevelLabel& GetLevelLabel() const { return _levelLabel; }
    const GameSceneHudConfig& GetHud() const { return _hud; }
    const GameSceneLinesConfig& GetLines() const { return _lines; }
    const ShopSceneConfig& GetShop() const { return _shop; }
    const RunSceneConfig& GetRun() const { return _run; }
    const TutorialSceneConfig& GetTutorial() const { return _tutorial; }

    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;

private:
    void CheckLines(engine::AssetReader& reader, float trackEnd) const;

    Sky _sky;
    Sun _sun;
    MainCamera _mainCamera;
    MergeCamera _mergeCamera;
    Board _board;
    Track _track;
    Finish _finish;
    Field _field;
    LevelLabel _levelLabel;
    GameSceneHudConfig _hud;
    GameSceneLinesConfig _lines;
    ShopSceneConfig _shop;
    RunSceneConfig _run;
    TutorialSceneConfig _tutorial;
};
