/*
 * Assembles the balls of each level from primitives and components and registers them as two
 * prefab families. Register copies the look and settings into shared pointers, which the
 * registered builders capture. BuildModel makes the visible ball and serves both families: alone
 * for the model prefab, and on a child object inside BuildBall. BuildBall adds the body, pieces
 * and shadow around it, then wires the components to one another by reference, so a component has
 * to exist before the one that is configured with it.
 */
#include "game/scenes/templates/ball/BallTemplates.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Prefab.h"
#include "engine/parts/Label.h"
#include "engine/parts/PartCollider.h"
#include "engine/parts/PrimitivePart.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "game/run/BallBouncer.h"
#include "game/run/BallCollisionSystem.h"
#include "game/run/BallEntity.h"
#include "game/run/BallGroundChecker.h"
#include "game/run/BallGroundSound.h"
#include "game/run/BallMovementSystem.h"
#include "game/run/BallObjectInstaller.h"
#include "game/run/BallStallGuard.h"
#include "game/run/FakeShadowUpdater.h"
#include "game/run/RigidbodyDisabler.h"
#include "game/scenes/game/GameTrack.h"
#include "game/scenes/templates/TemplateParts.h"
#include "game/scenes/templates/ball/BallLook.h"
#include "game/scenes/templates/ball/RunBallSettings.h"
#include "game/scenes/templates/breakable/ShatterConfig.h"
#include "game/services/sounds/SoundPlace.h"
#include "game/services/sounds/SoundsContainer.h"

namespace {

// The level's pattern in its accent: belts a little proud of the surface, so they read from every side.
void AddPattern(engine::Transform& parent, const BallLook& look, const BallLook::Level& level) {
    const float d = level.diameter;
    // The sphere's cross-section at height y is 2 * sqrt(0.25 - (y / d)^2) * d wide. For d = 1 and
    // y = 0.2 that is about 0.917, and the factor 1.03 below makes the belt about 0.944 wide. At y
    // = 0 it is simply d. The max keeps the root's argument from going negative for a belt placed
    // beyond the poles. Callers pass the belt's full height; it is halved here for the scale.
    auto belt = [&](const std::shared_ptr<engine::Material>& material, float y, float height) {
        // Where a belt leaves the equator the sphere narrows; the belt follows it to stay on the surface.
        const float across = 2.0f * std::sqrt(std::max(0.0f, 0.25f - (y * y) / (d * d))) * d;
        engine::PrimitivePart::Add(parent, {.name = "Pattern",
                                            .type = engine::PrimitiveType::Cylinder,
                                            .shading = TemplateParts::ShadingOf(look.FlatShading()),
                                            .material = material,
                                            .position = {0, y, 0},
                                            .scale = {across * 1.03f, height * 0.5f, across * 1.03f}});
    };
    switch (level.pattern) {
    case BallLook::Pattern::None:
        break;
    case BallLook::Pattern::Stripe:
        belt(TemplateParts::Glossy(level.accent, look.Specular(), look.Shininess()), 0, d * 0.24f);
        break;
    case BallLook::Pattern::Stripes:
        // Each belt is 0.11 d high around a centre 0.2 d from the equator, so it covers 0.145 d to
        // 0.255 d and leaves a band of 0.29 d between the two.
        for (const float y : {-0.2f * d, 0.2f * d})
            belt(TemplateParts::Glossy(level.accent, look.Specular(), look.Shininess()), y, d * 0.11f);
        break;
    case BallLook::Pattern::Rim:
        // Unlit, so it shines the same in shadow as in light, like a glow.
        belt(engine::Material::Unlit(level.accent), 0, d * 0.1f);
        break;
    }
}

} // namespace

// The index counts from 0 while the number drawn is index + 1, and at() throws for an index
// outside the table. Only visuals belong here: the same code builds the board's model, and
// BuildBall adds physics to the root itself.
void BallTemplates::BuildModel(engine::SceneObject& root, const BallLook& look, int index) {
    const BallLook::Level& level = look.Levels().at(static_cast<std::size_t>(index));
    // A metal's highlight is small and hard.
    const auto body = level.metallic ? TemplateParts::Glossy(level.color, 1.2f, 90)
                                     : TemplateParts::Glossy(level.color, look.Specular(), look.Shininess());
    // The sphere is scaled by the diameter, not the radius; BuildBall's collider takes half of
    // that same value, so what is seen and what collides agree.
    engine::PrimitivePart::Add(root.GetTransform(), {.name = "Body",
                                                     .type = engine::PrimitiveType::Sphere,
                                                     .shading = TemplateParts::ShadingOf(look.FlatShading()),
                                                     .material = body,
                                                     .scale = engine::Vec3(level.diameter)});
    // A belt on the equator reaches 0.515 of the diameter from the centre, so the number's lift of
    // 0.6 clears the belts as well as the body.
    AddPattern(root.GetTransform(), look, level);
    // The number sits just off the surface nearest the camera, so the ball itself never covers it: the
    // text faces the camera's view plane, which for a ball off the view's centre is tilted against the
    // surface, so a label lifted by the bare radius dips its lower edge into the ball.
    engine::Label::Add(root.GetTransform(),
                       {.text = std::to_string(index + 1),
                        .size = look.NumberSize() * level.diameter,
                        .color = look.NumberColorOf(index),
                        .liftTowardsCamera = level.diameter * 0.6f,
                        .outline = look.NumberOutline()},
                       {0, 0, 0}, "Number");
}

namespace {

// The pieces a run ball bursts into: small boxes around its surface, off (and kinematic) until it breaks.
void BuildPieces(engine::SceneObject& root, const BallLook::Level& level, const RunBallSettings& settings) {
    const auto& pieces = settings.GetPieces();
    const float edge = pieces.size * level.diameter;
    // Pulled in by half an edge, so a piece sits about flush with the surface instead of
    // straddling it. With a diameter of 1 and a size of 0.32 the centres lie 0.34 from the ball's
    // centre.
    const float radius = 0.5f * level.diameter - 0.5f * edge;
    const float lostBelow = engine::AssetDatabase::Get<ShatterConfig>(ShatterConfig::kAssetName).LostBelow();
    // A count of 0 builds no pieces and never reaches the division by the count.
    for (int i = 0; i < pieces.count; ++i) {
        // Spread over the sphere on a golden-angle spiral, so any count covers it evenly.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(pieces.count);
        // Equal steps in height cut a sphere into bands of equal area, which is what makes the
        // spread even. The half step in t keeps pieces off the poles: with 8 pieces y runs from
        // 0.875 down to -0.875 in steps of 0.25.
        const float y = 1.0f - 2.0f * t;
        // Radius of the unit sphere's circle at height y, about 0.484 for y = 0.875. The max
        // guards against a tiny negative from rounding near a pole.
        const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
        // The golden angle in radians, about 137.5 degrees. Successive pieces turn by it and so do
        // not line up in columns.
        const float angle = 2.39996323f * static_cast<float>(i);
        engine::SceneObject& piece =
            engine::SceneObject::Create("Piece " + std::to_string(i), &root.GetTransform());
        TemplateParts::PutOnLayer(piece, "Shard");
        piece.GetTransform().SetLocalPosition(
            engine::Vec3(std::cos(angle) * ring, y, std::sin(angle) * ring) * radius);
        // The turns depend on the index alone, so the pieces look scattered while every build of a
        // level arranges them alike.
        piece.GetTransform().SetLocalEulerAngles(
            {35.0f * static_cast<float>(i), 53.0f * static_cast<float>(i), 0});
        auto& body = piece.AddComponent<engine::Rigidbody>();
        body.SetMass(pieces.mass);
        // Kinematic bodies ignore gravity and impulses, so a piece keeps its place on the ball
        // until it is released.
        body.SetIsKinematic(true);
        auto& part = engine::PrimitivePart::Add(piece.GetTransform(), {.name = "Shard",
                                                                       .type = engine::PrimitiveType::Box,
                                                                       .shading = engine::Shading::Flat,
                                                                       .color = level.color,
                                                                       .scale = engine::Vec3(edge)});
        // The collider is made from the part just added, so its box comes from the visible one and
        // follows the configured size.
        engine::PartCollider::Add(part, engine::PartShape::Box);
        piece.AddComponent<RigidbodyDisabler>().Configure({.lostBelow = lostBelow});
        // Switched off once it is complete, so a whole ball neither shows its pieces nor collides
        // with them.
        piece.SetActive(false);
    }
}

engine::SceneObject& BuildShadow(engine::SceneObject& root, const BallLook::Level& level,
                                 const RunBallSettings& settings) {
    engine::SceneObject& shadow = engine::SceneObject::Create("Shadow", &root.GetTransform());
    // The configured size is a share, so a share of 0.9 under a ball 1.2 across gives a disc 1.08
    // wide. The disc is a child turned by 90 degrees, which leaves the shadow object's own
    // rotation free for the updater.
    const float size = settings.GetShadow().size * level.diameter;
    // A thin disc across the shadow's forward axis, which the updater turns along the surface normal.
    engine::PrimitivePart::Add(shadow.GetTransform(), {.name = "Disc",
                                                       .type = engine::PrimitiveType::Cylinder,
                                                       .shading = engine::Shading::Flat,
                                                       .color = settings.GetShadow().color,
                                                       .eulerAngles = {90, 0, 0},
                                                       .scale = {size, 0.002f, size}});
    // Starts at the ball's lowest point, half a diameter under its centre.
    shadow.GetTransform().SetLocalPosition({0, -0.5f * level.diameter, 0});
    return shadow;
}

} // namespace

// Expects an index from 0 into the look's levels, like BuildModel, and a root without these
// components, since it adds each of them itself.
void BallTemplates::BuildBall(engine::SceneObject& root, const BallLook& look,
                              const RunBallSettings& settings,
                              const std::shared_ptr<const engine::AudioClip>& hum, int index) {
    const BallLook::Level& level = look.Levels().at(static_cast<std::size_t>(index));
    // Shared by the collider and the bouncer, so both work with the size the model is drawn at.
    const float radius = level.diameter * 0.5f;
    // One mask for the ground checker, the bouncer and the shadow updater, so the three agree on
    // what counts as ground.
    const engine::LayerMask ground = engine::LayerMask::GetMask(GameTrack::kGroundLayer);
    TemplateParts::PutOnLayer(root, "Ball");
    auto& rigid = root.AddComponent<engine::Rigidbody>();
    root.AddComponent<engine::SphereCollider>().SetRadius(radius);
    // The model is a child of its own so that the collision system and the bouncer can be given
    // its transform apart from the root's, which carries the rigidbody and the collider. The
    // pieces and the shadow hang on the root, beside the model and not under it.
    engine::SceneObject& model = engine::SceneObject::Create("Model", &root.GetTransform());
    BuildModel(model, look, index);
    BuildPieces(root, level, settings);
    engine::SceneObject& shadow = BuildShadow(root, level, settings);

    auto& health = root.AddComponent<Gearbox::HealthSystem::HealthComponent>();
    // Comes before the movement and the bouncer, which are both configured with a reference to
    // this checker.
    auto& checker = root.AddComponent<BallGroundChecker>();
    checker.Configure({.ground = ground, .groundOffsetCheck = settings.GroundOffsetCheck()});
    auto& movement = root.AddComponent<BallMovementSystem>();
    movement.Configure({.groundChecker = checker});
    auto& collision = root.AddComponent<BallCollisionSystem>();
    collision.Configure({.model = model.GetTransform(), .explosionForce = settings.ExplosionForce()});
    const auto& b = settings.GetBounce();
    auto& bouncer = root.AddComponent<BallBouncer>();
    // Of the bounce settings passed one by one, only endYPosition is scaled: it is a share of the
    // diameter, so 0.6 on a ball 1.2 across becomes a height of 0.72. The durations, the Z offset
    // and the bounce count go in unchanged and are the same on every level.
    bouncer.Configure({.modelRadius = radius,
                       .model = model.GetTransform(),
                       .layer = ground,
                       .easeZ = b.easeZ,
                       .duration = b.duration,
                       .offsetZ = b.offsetZ,
                       .bounceCount = b.bounceCount,
                       .groundChecker = checker,
                       .easeUp = b.easeUp,
                       .easeDown = b.easeDown,
                       .yDuration = b.yDuration,
                       .endYPosition = b.endYPosition * level.diameter,
                       .bounceForRollingSettings = b.rolling});
    auto& entity = root.AddComponent<BallEntity>();
    // The force range comes from the same settings group as the pieces' count, size and mass, so
    // the burst is tuned in one place.
    entity.Configure({.destructForce = settings.GetPieces().destructForce, .disableObjects = {shadow}});
    // Follows the components it ties together, since it takes references to all five.
    root.AddComponent<BallObjectInstaller>().Configure(
        {.rigid = rigid, .movement = movement, .collision = collision, .bounce = bouncer, .health = health});
    root.AddComponent<FakeShadowUpdater>().Configure({.shadow = shadow.GetTransform(), .mask = ground});
    // The limits are passed on as configured, not scaled by the diameter, so small and large balls
    // are judged alike.
    const auto& g = settings.GetGuard();
    root.AddComponent<BallStallGuard>().Configure({.stallTime = g.stallTime,
                                                   .minProgress = g.minProgress,
                                                   .minHeight = g.minHeight,
                                                   .maxLifetime = g.maxLifetime});
    // Each ball has a source of its own, while the clip behind the shared pointer is one for all
    // balls of all levels.
    auto& rolling = root.AddComponent<engine::AudioSource>(hum);
    rolling.SetLoop(true);
    // Without this the hum could start as soon as the ball wakes, before anything asks for it.
    rolling.SetPlayOnAwake(false);
    rolling.SetVolume(settings.HumVolume());
    root.AddComponent<BallGroundSound>();
}

void BallTemplates::Register() {
    // A copy: the builders outlive any reload or clearing of the asset cache.
    auto look = std::make_shared<const BallLook>(engine::AssetDatabase::Get<BallLook>(BallLook::kAssetName));
    auto settings = std::make_shared<const RunBallSettings>(
        engine::AssetDatabase::Get<RunBallSettings>(RunBallSettings::kAssetName));
    // Both families use this count, so a model and a run ball exist for the same levels.
    const int count = static_cast<int>(look->Levels().size());
    // Made with the sounds table, once: a ball is first built on the frame the run starts, which must not
    // synthesise a clip.
    auto hum = engine::AssetDatabase::Get<SoundsContainer>(SoundsContainer::kAssetName)
                   .GetSound(SoundPlace::BallRolling)
                   .Clip;
    engine::PrefabRegistry::RegisterFamily(
        TemplateParts::LevelNames(&ModelName, count),
        [look](engine::SceneObject& root, int i) { BuildModel(root, *look, i); });
    // The names count from 1 and the builder's index from 0: Ball_1 is built with i = 0 and shows
    // the number 1. The pointers are captured by value, so the look, settings and clip live as
    // long as the registered builder.
    engine::PrefabRegistry::RegisterFamily(TemplateParts::LevelNames(&BallName, count),
                                           [look, settings, hum](engine::SceneObject& root, int i) {
                                               BuildBall(root, *look, *settings, hum, i);
                                           });
}
