#pragma once
// The splash part of a liquid effect: its sprite, its animator and the droplet particle systems that
// LiquidRandomizer colours and animates.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace LiquidSplashEffect {

class LiquidSplash : public engine::Component {
public:
    struct Config {
        engine::Ref<engine::SpriteRenderer> spriteRenderer{};
        engine::Ref<engine::Animator> animator{};
        std::vector<engine::Ref<engine::ParticleSystem>> liquidVfxs{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    engine::SpriteRenderer* SpriteRenderer() const { return _config.spriteRenderer.Get(); }
    engine::Animator* Animator() const { return _config.animator.Get(); }
    const std::vector<engine::Ref<engine::ParticleSystem>>& LiquidVFXs() const { return _config.liquidVfxs; }

private:
    Config _config;
};

} // namespace LiquidSplashEffect
