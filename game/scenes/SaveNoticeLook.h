#pragma once
// How the notice about saving looks and how long it shows (assets/config/SaveNoticeLook.json): its two
// texts (one line each side of a "\n"; the panel does not wrap them), their colours and times (the
// SaveNotice's own keys), the font size, the panel's size, the icon's size and the margin around it and the
// text, and where the panel's centre sits below the top of the screen, in reference pixels of the 1080 x 1920
// layout: below the coin counter, the switches and the game scene's menu button and above the board, so that
// it covers no control in any scene on a phone of any shape.

#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/core/Math.h"
#include "game/hud/SaveNotice.h"

class SaveNoticeLook : public engine::ConfigAsset {
public:
    static constexpr const char* kAssetName = "SaveNoticeLook";

    /// Texts, colours and times; its references are left for the builder.
    const SaveNotice::Config& Notice() const { return _notice; }
    float FontSize() const { return _fontSize; }
    engine::Color TextColor() const { return _textColor; }
    float Top() const { return _top; }
    engine::Vec2 Size() const { return _size; }
    float IconSize() const { return _iconSize; }
    /// Between the panel's edges, the icon and the text.
    float Padding() const { return _padding; }

    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;

private:
    SaveNotice::Config _notice;
    float _fontSize = 46;
    engine::Color _textColor = engine::Color::FromHex(0xFFFFFF);
    float _top = 620;
    engine::Vec2 _size{780, 150};
    float _iconSize = 80;
    float _padding = 34;
};
