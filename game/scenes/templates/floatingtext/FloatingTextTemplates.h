#pragma once
// The pooled floating texts of the track, `CoinsText` and `GiftText`: a TextEffect drawn under the game
// scene's world interface renderer (id kRendererId) at the screen point of where it spawned, rising and
// going back to its pool when its life is over, as the FloatingTextLook asset describes it. Pooled through
// the `CoinsText` and `GiftText` PoolableObjectData assets. Also `BottleHealthBar`, the HealthBarView over a
// bottle (under the same renderer), shown while a hit's loss drains away.

class FloatingTextTemplates {
public:
    static constexpr const char* kCoinsName = "CoinsText";
    static constexpr const char* kGiftName = "GiftText";
    static constexpr const char* kHealthBarName = "BottleHealthBar";
    /// The world interface renderer the texts are drawn under.
    static constexpr const char* kRendererId = "World";

    /// Reads the FloatingTextLook asset (a bad file is logged, its defaults stand in) and registers both.
    static void Register();
};
