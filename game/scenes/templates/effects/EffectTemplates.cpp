/*
 * Builds the pooled liquid splash and registers it as a prefab. The root carries the parts that
 * manage the effect, the randomizer and the return to the pool, while everything visible hangs
 * under one "Splash" child, so a single scale animation opens and closes puddle and mark together.
 * The visible parts are made first, because the components at the end are configured with pointers
 * to them. Register copies both configs, and its builder keeps those copies alive for the splashes
 * that refer to them.
 */
#include "game/scenes/templates/effects/EffectTemplates.h"

#include <memory>

#include "Gearbox/ObjectPool/ObjectReturnerAtPool.h"
#include "LiquidSplashEffect/LiquidConfig.h"
#include "LiquidSplashEffect/LiquidRandomizer.h"
#include "LiquidSplashEffect/LiquidSplash.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Prefab.h"
#include "engine/parts/PrimitivePart.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/templates/effects/LiquidSplashLook.h"

// Takes only values from the look, but passes the address of the liquids on to the randomizer, so
// the caller must keep the liquids alive as long as any splash built from them.
void EffectTemplates::BuildLiquidSplash(engine::SceneObject& root, const LiquidSplashLook& look,
                                        const LiquidSplashEffect::LiquidConfig& liquids) {
    engine::SceneObject& splashObject = engine::SceneObject::Create("Splash", &root.GetTransform());
    engine::Transform& splash = splashObject.GetTransform();
    splash.SetLocalPosition({0, look.Height(), 0});

    // White is only a starting colour: the randomizer is given this puddle's renderer, with
    // material slot 0, to colour it at each appearance.
    auto liquid = engine::Material::Lit(engine::Color::White(), "Liquid");
    liquid->SetSpecular(0.6f);
    liquid->SetShininess(40);
    engine::MeshRenderer& puddle =
        engine::PrimitivePart::Add(splash, {.name = "Puddle",
                                            .type = engine::PrimitiveType::Cylinder,
                                            .shading = engine::Shading::Smooth,
                                            .material = liquid,
                                            .scale = {look.PuddleDiameter(), 0.01f, look.PuddleDiameter()}});

    // The splash mark lies flat, its picture facing up, a little under the puddle's top.
    engine::SceneObject& markObject = engine::SceneObject::Create("Mark", &splash);
    markObject.GetTransform().SetLocalEulerAngles({90, 0, 0});
    auto& mark = markObject.AddComponent<engine::SpriteRenderer>();
    mark.sprite = engine::SpriteAtlas::Default().Get("SoftCircle");
    // A missing sprite, or one with no width, leaves the mark at its normal scale and avoids a
    // division by zero.
    if (mark.sprite && mark.sprite->size.x > 0) {
        // The width the sprite has at scale 1, in world units. A picture of 128 pixels at 100
        // pixels per unit is 1.28 wide, so a diameter of 1.6 needs a scale of 1.25.
        const float native = mark.sprite->size.x / mark.sprite->pixelsPerUnit;
        markObject.GetTransform().SetLocalScale(engine::Vec3(look.SplashDiameter() / native));
    }

    engine::SceneObject& dropletsObject = engine::SceneObject::Create("Droplets", &splash);
    auto& droplets = dropletsObject.AddComponent<engine::ParticleSystem>();
    droplets.duration = look.DropletLifetime();
    // The configured lifetime is the upper end of the range: 0.8 seconds gives droplets that last
    // from 0.56 to 0.8. The size below is spread the same way, from 0.6 of the configured value up
    // to all of it.
    droplets.startLifetime = {look.DropletLifetime() * 0.7f, look.DropletLifetime()};
    droplets.startSpeed = {look.DropletSpeed().x, look.DropletSpeed().y};
    droplets.startSize = {look.DropletSize() * 0.6f, look.DropletSize()};
    droplets.bursts = {{.time = 0, .count = look.DropletCount()}};
    droplets.shape = engine::ParticleSystem::Shape::Cone;
    droplets.coneAngle = 35;
    // Droplets start well inside the puddle: a diameter of 1.1 gives a radius of 0.22 against the
    // puddle's own 0.55.
    droplets.shapeRadius = look.PuddleDiameter() * 0.2f;
    droplets.collision = true;
    droplets.planeHeight = 0;
    droplets.bounce = 0.2f;
    droplets.endSizeScale = 0.6f;

    // One state of its own; the liquid's animations replace its clip each time the splash appears.
    auto opening = std::make_shared<engine::AnimationClip>("Open", look.LifeTime());
    // Width and depth grow from 0.2 to full size in 0.3 seconds and then shrink to nothing by the
    // end of the life time, while the height stays 1. The returner below uses the same life time,
    // so this clip ends as the splash goes back to the pool.
    opening->AddCurve(
        {.path = "",
         .property = engine::AnimationClip::Property::LocalScale,
         .name = "",
         .keys = {{0, {0.2f, 1, 0.2f, 0}}, {0.3f, {1, 1, 1, 0}}, {look.LifeTime(), {0, 1, 0, 0}}}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Splash", opening);
    auto& animator = splashObject.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(controller);

    auto& liquidSplash = splashObject.AddComponent<LiquidSplashEffect::LiquidSplash>();
    // The mark, the animator and the droplets are all on objects under the same root, so these
    // pointers last as long as the splash itself.
    liquidSplash.Configure({.spriteRenderer = &mark, .animator = &animator, .liquidVfxs = {&droplets}});
    root.AddComponent<LiquidSplashEffect::LiquidRandomizer>().Configure(
        {.liquidRenderers = {{.renderer = &puddle, .materialIndex = 0}},
         .additionalLiquidVfxs = {},
         .splash = &liquidSplash,
         .config = &liquids});
    root.AddComponent<Gearbox::ObjectPool::ObjectReturnerAtPool>().Configure({.lifeTime = look.LifeTime()});
}

void EffectTemplates::Register() {
    // Copies: the builder outlives any reload or clearing of the asset cache.
    auto look = std::make_shared<const LiquidSplashLook>(
        engine::AssetDatabase::Get<LiquidSplashLook>(LiquidSplashLook::kAssetName));
    auto liquids = std::make_shared<const LiquidSplashEffect::LiquidConfig>(
        engine::AssetDatabase::Get<LiquidSplashEffect::LiquidConfig>("LiquidConfig"));
    // Capturing liquids does more than serve the build: the randomizer of each splash still points
    // into that copy afterwards.
    engine::PrefabRegistry::Register(kLiquidSplashName, [look, liquids](engine::SceneObject& root) {
        BuildLiquidSplash(root, *look, *liquids);
    });
}
