#pragma once
// How the balls look, one entry per ball level (assets/config/BallLook.json): the colour and diameter of
// each level, its pattern and finish (where colours alone run out: stripes round it, a glowing rim, a
// metal sheen), the gloss every ball shares and the number drawn on it, in the level's own digit colour
// where the shared one would not read on it. The ball templates read it once at start-up; without a
// usable file every level gets a colour of its own around the colour wheel.

#include <optional>
#include <vector>

#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/core/Math.h"
#include "engine/core/TextOutline.h"

class BallLook : public engine::ConfigAsset {
public:
    static constexpr const char* kAssetName = "BallLook";

    /// What is drawn over the ball's colour in its accent: one stripe round its middle, two stripes
    /// above and below it, or a glowing rim.
    enum class Pattern { None, Stripe, Stripes, Rim };

    struct Level {
        engine::Color color = engine::Color::White();
        float diameter = 1;
        Pattern pattern = Pattern::None;
        engine::Color accent = engine::Color::White();
        /// A metal's hard, bright highlight instead of the shared gloss.
        bool metallic = false;
        /// The digits' colour on this level; none: the shared one.
        std::optional<engine::Color> numberColor{};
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
    /// The digits' colour on level `index + 1`.
    engine::Color NumberColorOf(int index) const;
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
