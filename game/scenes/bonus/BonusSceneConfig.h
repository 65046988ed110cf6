#pragma once
// What a designer tunes in the bonus scene (assets/config/scenes/BonusScene.json): the sky, sun and camera,
// the broad ground and the meadow around it, the launch (start line, sideways range, launches, the drag
// surface and the layers the aiming rays meet), the aiming line's look, the rows of bottles and how far they
// rise with progress, the coin
// counter and switches (GameSceneHudConfig, as in the game scene), the launch counter and the end. Every
// value is checked at load: a bad one is an error naming the file and the key.

#include <string>
#include <vector>

#include "Gearbox/Formula/Formula.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/core/Math.h"
#include "engine/core/TextOutline.h"
#include "engine/physics/LayerMask.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/game/GameSceneHudConfig.h"

class BonusSceneConfig : public engine::ConfigAsset {
public:
    static constexpr const char* kAssetName = "scenes/BonusScene";

    struct Camera {
        GameSceneConfig::Pose pose{{0, 10.5f, -19.0f}, {28, 0, 0}};
        float fieldOfView = 60.0f;
        float nearClip = 0.3f;
        float farClip = 200.0f;
        void Read(engine::AssetReader& r);
    };
    struct Ground {
        /// Centre of the ground's top face, and its width (X) and length (Z).
        engine::Vec3 center{0, 0, 5};
        engine::Vec2 size{12, 40};
        float thickness = 0.3f;
        engine::Color color = engine::Color::FromHex(0xFBE3BD);
        /// The rim around the playing surface.
        engine::Color edgeColor = engine::Color::FromHex(0xFFFFFF);
        float edgeWidth = 0.25f;
        /// The stripe across the ground on the start line, where the finger aims.
        engine::Color startLineColor = engine::Color::FromHex(0xFFFFFF);
        float startLineWidth = 0.3f;
        void Read(engine::AssetReader& r);
    };
    struct Launch {
        /// The launch point: start height and start line, and the middle of the sideways range.
        engine::Vec3 spawnPoint{0, 1.0f, -10.0f};
        /// The sideways range (min, max) around the launch point's X.
        engine::Vec2 minMaxX{-4.2f, 4.2f};
        int attemptsCount = 5;
        /// The invisible surface the finger slides over: its centre and size (X, Z), lying flat.
        engine::Vec3 dragSurfaceCenter{0, 0.05f, -10.0f};
        engine::Vec2 dragSurfaceSize{14, 8};
        std::vector<std::string> dragLayers{"Board"};
        std::vector<std::string> groundLayers{"Ground"};
        engine::LayerMask DragMask() const { return MaskOf(dragLayers); }
        engine::LayerMask GroundMask() const { return MaskOf(groundLayers); }
        static engine::LayerMask MaskOf(const std::vector<std::string>& layers);
        void Read(engine::AssetReader& r);
    };
    struct AimLine {
        int pointsCount = 50;
        /// The line ends this far along Z from the launcher's own Z (`launcherZ`).
        float endLineOffset = -10.0f;
        float launcherZ = 30.0f;
        float yOffset = 0.05f;
        float width = 0.22f;
        engine::Color startColor = engine::Color::FromHex(0xFFFFFF);
        engine::Color endColor{1, 1, 1, 0.1f};
        void Read(engine::AssetReader& r);
    };
    struct Row {
        /// Where the row stands along Z, how many objects it holds, their spacing, the row's sideways shift.
        float z = 0;
        int count = 5;
        float spacing = 1.6f;
        float offsetX = 0;
        engine::PrefabRef objectTemplate;
        void Read(engine::AssetReader& r);
    };
    /// A field of rows a later bonus level stands in place of `_rows`, named for the player.
    struct Layout {
        std::string name;
        std::vector<Row> rows;
        void Read(engine::AssetReader& r);
    };
    /// What one bonus level stands: the field's name (with its round past the first) and its rows, their
    /// templates in the round's families.
    struct Field {
        std::string name;
        std::vector<Row> rows;
    };
    struct Counter {
        /// {0} launches left, {1} launches allowed.
        std::string text = "{0}/{1}";
        float fontSize = 72.0f;
        /// Distance of the counter's centre from the top of the reference screen, in reference pixels.
        float top = 390.0f;
        float iconSize = 140.0f;
        engine::Color color = engine::Color::FromHex(0x2B4C7E);
        void Read(engine::AssetReader& r);
    };
    struct Title {
        std::string text = "Bonus level";
        float fontSize = 60.0f;
        float top = 260.0f;
        engine::Color color = engine::Color::FromHex(0xE0771F);
        void Read(engine::AssetReader& r);
    };
    /// The line beside the hand that shows a first-time player how to aim, near the bottom of the screen.
    struct AimHint {
        std::string text = "Slide to aim, let go to roll";
        float fontSize = 52.0f;
        /// Distance of the line's centre from the bottom of the reference screen, in reference pixels.
        float bottom = 520.0f;
        engine::Color color = engine::Color::White();
        engine::TextOutline outline{.color = {0, 0, 0, 0.85f}, .width = 3};
        void Read(engine::AssetReader& r);
    };
    struct End {
        /// Seconds between the end of the level and its completion.
        float delay = 2.0f;
        void Read(engine::AssetReader& r);
    };

    const GameSceneConfig::Sky& GetSky() const { return _sky; }
    const GameSceneConfig::Sun& GetSun() const { return _sun; }
    const Camera& GetCamera() const { return _camera; }
    const Ground& GetGround() const { return _ground; }
    const GameSceneConfig::Field& GetField() const { return _field; }
    const Launch& GetLaunch() const { return _launch; }
    const AimLine& GetAimLine() const { return _aimLine; }
    const std::vector<Row>& GetRows() const { return _rows; }
    const std::vector<Layout>& GetLayouts() const { return _layouts; }
    /// The field of the bonus level `bonusLevelsPlayed` bonus levels in: the first plays `_rows` (named
    /// `_rowsName`), the next ones the layouts in turn; once every one was played, the round begins again
    /// with each row's family moved one along `_families` (a Bottle row stands as Flasks), so a field is
    /// never met twice before layouts times families bonus levels.
    Field FieldFor(int bonusLevelsPlayed) const;
    /// Bottle levels added to every row after `normalLevelsFinished` normal levels (0 or more; a formula
    /// that fails gives 0), so a bonus level pays in step with the normal levels around it.
    int BottleRaise(int normalLevelsFinished) const;
    const Gearbox::Formula::Formula<int>& GetBottleRaise() const { return _bottleRaise; }
    /// The template a row stands with after `raise` more levels: a row template named "<Family>_<level>"
    /// becomes "<Family>_<level + raise>", at most "<Family>_<lastLevel>"; any other name stays as it is.
    static std::string RaisedTemplate(const std::string& rowTemplate, int raise, int lastLevel);
    const GameSceneHudConfig& GetHud() const { return _hud; }
    const Counter& GetCounter() const { return _counter; }
    const Title& GetTitle() const { return _title; }
    const AimHint& GetAimHint() const { return _aimHint; }
    const End& GetEnd() const { return _end; }

    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;

private:
    GameSceneConfig::Sky _sky{.fogStart = 30.0f, .fogEnd = 95.0f};
    GameSceneConfig::Sun _sun;
    Camera _camera;
    Ground _ground;
    GameSceneConfig::Field _field;
    Launch _launch;
    AimLine _aimLine;
    /// Without a readable asset: rows of the first bottles, so the level can still be played.
    static std::vector<Row> DefaultRows();
    std::vector<Row> _rows = DefaultRows();
    std::string _rowsName = "Rows";
    std::vector<Layout> _layouts;
    std::vector<std::string> _families;
    void CheckRows(engine::AssetReader& r, const std::string& key, const std::vector<Row>& rows) const;
    /// {0}: normal levels finished. Checked for the first 1000 normal levels when the asset loads.
    /// A level every five normal levels to 25, then one every fifty.
    Gearbox::Formula::Formula<int> _bottleRaise{
        "((({0}+25)-sqrt(({0}-25)^2))/2)/5+0.02*((({0}-25)+sqrt(({0}-25)^2))/2)"};
    GameSceneHudConfig _hud;
    Counter _counter;
    Title _title;
    AimHint _aimHint;
    End _end;
};
