#pragma once
// How the balls look, one entry per ball level (assets/config/BallLook.json): the colour and diameter of
// each level, the gloss every ball shares and the number drawn on it. The ball templates read it once at
// start-up; without a usable file every level gets a colour of its own around the colour wheel.

#include <vector>

#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/core/Math.h"
#include "engine/core/TextOutline.h"

class BallLook : public engine::ConfigAsset {
public:
    static constexpr const char* kAssetName = "BallLook";

    struct Level {
        engine::Color color = engine::Color::White();
        float diameter = 1;
        void Read(engine::AssetReader& reader);
    };

    BallLook();

    /// Level N of the game (shown as N) is entry N - 1; there is at least one.
    const std::vector<Level>& Levels() const { return _levels; }
    float Specular() const { return _specular; }
    float Shininess() const { return _shininess; }
    bool FlatShading() const { return _flatShading; }
    /// The number's line height as a share of the ball's diameter, and its colour.
    float NumberSize() const { return _numberSize; }
    engine::Color NumberColor() const { return _numberColor; }
    /// The number's dark rim (its width a share of the line height), so it reads on the palest ball.
    const engine::TextOutline& NumberOutline() const { return _numberOutline; }

    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;

private:
    std::vector<Level> _levels;
    float _specular = 0.5f;
    float _shininess = 24;
    bool _flatShading = true;
    float _numberSize = 0.45f;
    engine::Color _numberColor = engine::Color::White();
    // Black and partly see-through, so the rim darkens the ball's own colour instead of adding a hue.
    engine::TextOutline _numberOutline{engine::Color(0, 0, 0, 0.8f), 0.07f};
};
