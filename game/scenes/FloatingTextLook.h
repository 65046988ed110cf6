#pragma once
// How the track's floating texts look and move (assets/config/FloatingTextLook.json): the coins a broken
// bottle pays ("+N") and the mark of a collected gift ("+"): their colours, the font size, how far they
// rise on the screen and for how long they show.

#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/core/Math.h"

class FloatingTextLook : public engine::ConfigAsset {
public:
    static constexpr const char* kAssetName = "FloatingTextLook";

    engine::Color CoinsColor() const { return _coinsColor; }
    engine::Color GiftColor() const { return _giftColor; }
    float FontSize() const { return _fontSize; }
    /// Reference pixels up the screen over the rise.
    float Rise() const { return _rise; }
    float RiseSeconds() const { return _riseSeconds; }
    /// From the spawn to the return to the pool.
    float LifeSeconds() const { return _lifeSeconds; }

    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;

private:
    engine::Color _coinsColor = engine::Color::FromHex(0xFFD23F);
    engine::Color _giftColor = engine::Color::FromHex(0xFF6B8B);
    float _fontSize = 64;
    float _rise = 160;
    float _riseSeconds = 0.8f;
    float _lifeSeconds = 0.9f;
};
