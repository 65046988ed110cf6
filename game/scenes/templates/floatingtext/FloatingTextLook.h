#pragma once
// How the track's floating texts look and move (assets/config/FloatingTextLook.json): the coins a broken
// bottle pays ("+N") and the mark of a collected gift ("+"): their colours and dark rim, the font size, how
// far they rise on the screen and for how long they show; and the health bar that shows over a bottle a hit
// did not break (its size, colours, its lift above the bottle and the bar's own timing).

#include "Gearbox/HealthSystem/HealthBarView.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/core/Math.h"
#include "engine/core/TextOutline.h"

class FloatingTextLook : public engine::ConfigAsset {
public:
    static constexpr const char* kAssetName = "FloatingTextLook";

    engine::Color CoinsColor() const { return _coinsColor; }
    engine::Color GiftColor() const { return _giftColor; }
    float FontSize() const { return _fontSize; }
    /// The dark rim of every floating text, so a yellow "+N" still reads on the pale track.
    const engine::TextOutline& Outline() const { return _outline; }
    /// Reference pixels up the screen over the rise.
    float Rise() const { return _rise; }
    float RiseSeconds() const { return _riseSeconds; }
    /// From the spawn to the return to the pool.
    float LifeSeconds() const { return _lifeSeconds; }

    struct HealthBar {
        engine::Vec2 size{90, 14};
        engine::Color backColor = engine::Color::FromHex(0x2B2D42, 0.8f);
        engine::Color trailColor = engine::Color::FromHex(0xFFFFFF);
        engine::Color healthColor = engine::Color::FromHex(0xFF5A5F);
        /// World units above the object's top.
        float lift = 0.3f;
        Gearbox::HealthSystem::HealthBarView::Config bar{
            .speed = 1.5f, .startAnimDelay = 0.15f, .endAnimDelay = 0.4f, .enablePercent = 0};
        void Read(engine::AssetReader& reader);
    };
    const HealthBar& GetHealthBar() const { return _healthBar; }

    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;

private:
    engine::Color _coinsColor = engine::Color::FromHex(0xFFD23F);
    engine::Color _giftColor = engine::Color::FromHex(0xFF6B8B);
    float _fontSize = 64;
    engine::TextOutline _outline{engine::Color::FromHex(0x3A2A12, 0.95f), 4};
    float _rise = 160;
    float _riseSeconds = 0.8f;
    float _lifeSeconds = 0.9f;
    HealthBar _healthBar;
};
