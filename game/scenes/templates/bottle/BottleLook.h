#pragma once
// How the breakable bottles look (assets/config/BottleLook.json): the glass tint of each bottle level and the
// metal band that marks the higher ones, the glass gloss, the cork, and the list of kinds (bottle, flask,
// jug, ...), each a template family of its own with its silhouette and its way of breaking. A new kind is
// one entry of `_kinds` plus the catalogue naming `<Name>_<level>`.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/core/Math.h"
#include "game/scenes/templates/bottle/BottleKind.h"

class BottleLook : public engine::ConfigAsset {
public:
    static constexpr const char* kAssetName = "BottleLook";

    /// A band of metal round the body of one bottle level.
    struct Band {
        int level = 0;
        engine::Color color = engine::Color::White();
        void Read(engine::AssetReader& reader);
    };

    BottleLook();

    /// Bottle level N (shown as N) is entry N - 1; there is at least one.
    const std::vector<engine::Color>& Tints() const { return _tints; }
    /// The band of level `index + 1`, if it has one.
    std::optional<engine::Color> BandOf(int index) const;
    float Specular() const { return _specular; }
    float Shininess() const { return _shininess; }
    engine::Color CorkColor() const { return _corkColor; }
    bool FlatShading() const { return _flatShading; }
    /// At least one; the first is the shape the previews show.
    const std::vector<BottleKind>& Kinds() const { return _kinds; }
    const BottleKind* Find(std::string_view name) const;

    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;

private:
    std::vector<engine::Color> _tints;
    std::vector<Band> _bands;
    float _specular = 0.7f;
    float _shininess = 40;
    engine::Color _corkColor = engine::Color::FromHex(0xB07A48);
    bool _flatShading = true;
    std::vector<BottleKind> _kinds;
};
