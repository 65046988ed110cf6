#pragma once
// How the gift looks (assets/config/GiftLook.json): a wrapped box with a ribbon around it both ways and a
// bow on top.

#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/core/Math.h"

class GiftLook : public engine::ConfigAsset {
public:
    static constexpr const char* kAssetName = "GiftLook";

    engine::Color WrapColor() const { return _wrapColor; }
    engine::Color RibbonColor() const { return _ribbonColor; }
    /// Edge of the box (it stands on its origin).
    float Size() const { return _size; }
    /// Ribbon width as a share of the box's edge.
    float RibbonWidth() const { return _ribbonWidth; }
    /// Diameter of each of the bow's two loops as a share of the box's edge.
    float BowSize() const { return _bowSize; }
    float Specular() const { return _specular; }
    float Shininess() const { return _shininess; }
    bool FlatShading() const { return _flatShading; }

    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;

private:
    engine::Color _wrapColor = engine::Color::FromHex(0xE8364F);
    engine::Color _ribbonColor = engine::Color::FromHex(0xFFD23F);
    float _size = 0.7f;
    float _ribbonWidth = 0.18f;
    float _bowSize = 0.3f;
    float _specular = 0.3f;
    float _shininess = 16;
    bool _flatShading = true;
};
