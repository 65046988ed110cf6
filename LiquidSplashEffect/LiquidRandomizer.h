#pragma once
// Gives a liquid effect a liquid each time it appears (pooled effects are re-rolled): one colour from the
// LiquidConfig for the liquid materials, the droplets and the splash sprite (turned and lifted a little at
// random so overlapping splashes differ), and one of its animations for every state of the splash.
// Draws from the engine's seeded random source, so a run's splashes replay from its seed.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace LiquidSplashEffect {

class LiquidConfig;
class LiquidSplash;

class LiquidRandomizer : public engine::Component {
public:
    /// A renderer and which of its materials is the liquid.
    struct RendererData {
        engine::Ref<engine::Renderer> renderer{};
        int materialIndex = 0;
    };
    struct Config {
        std::vector<RendererData> liquidRenderers{};
        std::vector<engine::Ref<engine::ParticleSystem>> additionalLiquidVfxs{};
        /// None: the first LiquidSplash among the children, inactive ones included.
        engine::Ref<LiquidSplash> splash{};
        const LiquidConfig* config = nullptr;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Shows this liquid instead of the one drawn at random (a splash whose spiller has a liquid of its own);
    /// draws nothing from the random source, so the run's later draws stay as they were.
    void Pour(const engine::Color& colour) { Colour(colour); }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Colour(const engine::Color& colour);
    /// The sprite turned and lifted a little at random.
    void RollSprite();
    void Animate();

    struct SpriteHome {
        engine::Vec3 position;
        engine::Vec3 eulerAngles;
    };

    Config _config;
    std::optional<SpriteHome> _spriteHome;
};

} // namespace LiquidSplashEffect
