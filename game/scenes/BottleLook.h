#pragma once
// How bottles and flasks look (assets/config/BottleLook.json): the glass tint of each bottle level, the
// glass gloss, the cork, and the proportions of the two shapes: a bottle is a tall cylinder with a
// shoulder, a neck and a cork; a flask is a round body with the same neck and cork.

#include <vector>

#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/core/Math.h"

class BottleLook : public engine::ConfigAsset {
public:
    static constexpr const char* kAssetName = "BottleLook";

    /// Sizes in world units; the shape stands on its origin.
    struct Shape {
        /// A round body (a flask) instead of a cylinder with a shoulder.
        bool roundBody = false;
        float bodyDiameter = 0.6f;
        float bodyHeight = 0.9f;
        /// Height of the rounded top of a cylindrical body, from the body's top edge up.
        float shoulderHeight = 0.3f;
        float neckDiameter = 0.22f;
        float neckHeight = 0.35f;
        float corkDiameter = 0.26f;
        float corkHeight = 0.14f;
        void Read(engine::AssetReader& reader);
        /// From the ground to the top of the cork.
        float Height() const { return bodyHeight + neckHeight + corkHeight; }
    };

    BottleLook();

    /// Bottle level N (shown as N) is entry N - 1; there is at least one.
    const std::vector<engine::Color>& Tints() const { return _tints; }
    float Specular() const { return _specular; }
    float Shininess() const { return _shininess; }
    engine::Color CorkColor() const { return _corkColor; }
    bool FlatShading() const { return _flatShading; }
    const Shape& Bottle() const { return _bottle; }
    const Shape& Flask() const { return _flask; }

    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;

private:
    std::vector<engine::Color> _tints;
    float _specular = 0.7f;
    float _shininess = 40;
    engine::Color _corkColor = engine::Color::FromHex(0xB07A48);
    bool _flatShading = true;
    Shape _bottle;
    Shape _flask{.roundBody = true, .bodyDiameter = 0.75f, .bodyHeight = 0.75f};
};
