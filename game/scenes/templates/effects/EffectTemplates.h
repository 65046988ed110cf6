#pragma once
// The game's pooled effects: the liquid splash a bottle leaves when it breaks (a coloured puddle and splash
// mark that open and sink away, droplets bursting up), given a liquid colour and animation each time it
// appears by LiquidRandomizer, and back in the pool after its life time.

namespace engine {
class SceneObject;
}
class LiquidSplashLook;

namespace LiquidSplashEffect {
class LiquidConfig;
}

class EffectTemplates {
public:
    static constexpr const char* kLiquidSplashName = "LiquidSplash";
    /// The pool asset (assets/config/LiquidSplash.json) that hands out the splash.
    static constexpr const char* kLiquidSplashData = "LiquidSplash";

    static void BuildLiquidSplash(engine::SceneObject& root, const LiquidSplashLook& look,
                                  const LiquidSplashEffect::LiquidConfig& liquids);
    static void Register();
};
