#pragma once
// The "_hud" block of the game scene's asset: the coin counter at the top centre (its format, size, colour
// and pop) and the sound and haptics switches at the top left. Distances are reference pixels of the
// 1080 x 1920 layout, measured from the screen's edges to the element's centre.

#include <string>

#include "Gearbox/Tweens/AbstractTween.h"
#include "engine/core/Math.h"

namespace engine {
class AssetReader;
}

struct GameSceneHudConfig {
    struct CoinCounter {
        /// "{0}" is the shortened amount, "<sprite=0>" the coin.
        std::string text = "<sprite=0> {0}";
        float fontSize = 80.0f;
        float top = 120.0f;
        engine::Vec2 size{360, 120};
        engine::Color color = engine::Color::FromHex(0xFFFFFF);
        /// The panel behind the amount.
        engine::Color backColor = engine::Color(0.17f, 0.18f, 0.26f, 0.55f);
        /// The counter grows to this scale and back on every change; the red flash of a refused purchase
        /// lasts the tween's duration.
        float popScale = 1.12f;
        Gearbox::Tweens::AbstractTween::Config tween{.ignoreTimeScale = true,
                                                     .duration = 0.15f,
                                                     .easeType = engine::tween::Ease::OutQuad,
                                                     .loopType = engine::tween::LoopType::Yoyo,
                                                     .loopCount = 2};
        void Read(engine::AssetReader& r);
    };
    struct Toggles {
        /// Edge of each square switch, where the first one's centre sits, and the gap to the next one.
        float size = 130.0f;
        float left = 100.0f;
        float top = 120.0f;
        float spacing = 150.0f;
        /// Share of the switch the icon covers.
        float iconSize = 0.7f;
        void Read(engine::AssetReader& r);
    };

    CoinCounter coinCounter;
    Toggles toggles;
    void Read(engine::AssetReader& r);
};
