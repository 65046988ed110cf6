/*
 * Draws a colour and a clip from the config on each enable and pushes them into the liquid's
 * materials, particle systems, sprite and animator. The random draws come in a fixed order (colour
 * index, sprite yaw, sprite lift, clip index), so reordering them or adding one changes what a
 * given seed replays. The sprite's first pose is remembered across enables, and each roll starts
 * from it.
 */
#include "LiquidSplashEffect/LiquidRandomizer.h"

#include "LiquidSplashEffect/LiquidConfig.h"
#include "LiquidSplashEffect/LiquidSplash.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimatorOverrideController.h"

namespace LiquidSplashEffect {

namespace {
constexpr float kMaxSpriteLift = 0.02f;
}

void LiquidRandomizer::OnCreate() {
    // A splash set through Configure wins; the search among the children only fills an empty
    // reference.
    if (!_config.splash) _config.splash = GetObject().GetComponentInChildren<LiquidSplash>(true);
}

void LiquidRandomizer::OnEnable() {
    if (!_config.config) return;
    const auto& colours = _config.config->AvailableColors();
    // An empty colour list also skips the sprite roll and its two draws, while the animation is
    // still chosen.
    if (!colours.empty()) {
        Colour(colours[engine::Random::Range(0, static_cast<int>(colours.size()))]);
        RollSprite();
    }
    Animate();
}

void LiquidRandomizer::Colour(const engine::Color& colour) {
    for (const RendererData& data : _config.liquidRenderers) {
        engine::Renderer* renderer = data.renderer.Get();
        // The index is checked against the shared list first, so a stale entry is skipped and the
        // remaining renderers are still coloured.
        if (!renderer || data.materialIndex < 0 ||
            data.materialIndex >= static_cast<int>(renderer->SharedMaterials().size()))
            continue;
        auto materials = renderer->GetMaterials();
        materials[data.materialIndex]->SetColor(colour);
        renderer->SetMaterials(std::move(materials));
    }
    auto paint = [&colour](const std::vector<engine::Ref<engine::ParticleSystem>>& systems) {
        for (const auto& system : systems)
            if (system) system->startColor = colour;
    };
    paint(_config.additionalLiquidVfxs);
    LiquidSplash* splash = _config.splash.Get();
    // Without a splash, the renderers and additional particle systems above have already taken the
    // colour.
    if (!splash) return;
    paint(splash->LiquidVFXs());
    if (engine::SpriteRenderer* sprite = splash->SpriteRenderer()) sprite->color = colour;
}

void LiquidRandomizer::RollSprite() {
    LiquidSplash* splash = _config.splash.Get();
    engine::SpriteRenderer* sprite = splash ? splash->SpriteRenderer() : nullptr;
    if (!sprite) return;
    engine::Transform& t = sprite->GetTransform();
    // Rolled from where the sprite was built, so a pooled splash does not wander a little further with
    // every appearance.
    if (!_spriteHome) _spriteHome = SpriteHome{t.LocalPosition(), t.LocalEulerAngles()};
    t.SetLocalPosition(_spriteHome->position);
    engine::Vec3 euler = _spriteHome->eulerAngles;
    // Only the yaw is replaced; the built x and z angles stay.
    euler.y = engine::Random::Range(0.0f, 360.0f);
    t.SetLocalEulerAngles(euler);
    // Applied last and along the world's up axis, so a tilted parent does not turn the lift
    // sideways: a sprite built at world height 1.0 ends between 0.98 and 1.02.
    t.Translate({0, engine::Random::Range(-kMaxSpriteLift, kMaxSpriteLift), 0},
                engine::Transform::Space::World);
}

void LiquidRandomizer::Animate() {
    LiquidSplash* splash = _config.splash.Get();
    engine::Animator* animator = splash ? splash->Animator() : nullptr;
    const auto& clips = _config.config->Animations();
    if (!animator || clips.empty()) return;
    // Drawn before the controller check, so an animator without a controller still uses up one
    // draw.
    const auto& clip = clips[engine::Random::Range(0, static_cast<int>(clips.size()))];
    std::shared_ptr<const engine::RuntimeAnimatorController> base = animator->GetRuntimeAnimatorController();
    if (!base) return;
    // A pooled splash is re-rolled on every appearance: override its own controller, not the override
    // left by the last appearance, so the chain never grows.
    if (auto previous = std::dynamic_pointer_cast<const engine::AnimatorOverrideController>(base))
        base = previous->Base();
    auto overrides = std::make_shared<engine::AnimatorOverrideController>(base);
    for (const auto& [original, replacement] : overrides->GetOverrides())
        overrides->SetOverride(original, clip);
    animator->SetRuntimeAnimatorController(std::move(overrides));
}

} // namespace LiquidSplashEffect
