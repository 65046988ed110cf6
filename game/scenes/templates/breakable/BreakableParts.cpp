/*
 * Builds the physical and reactive shell of a breakable object. Build sets up health and the
 * trigger, turns each list of shards into an inactive group of boxes with bodies, adds the
 * handlers, and finally ties all of it together in the DestructibleObject. At the break that
 * object switches off the intact look, which includes the health bar's anchor if there is one. The
 * order matters: the bar looks up the health component on the root, and the final object needs the
 * container, the trigger and the anchor. AddPanes is a separate helper that only computes shard
 * boxes for callers to pass in.
 */
#include "game/scenes/templates/breakable/BreakableParts.h"

#include <cmath>
#include <numbers>

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "Gearbox/HealthSystem/HealthTarget.h"
#include "Gearbox/ObjectPool/PoolableObjectData.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Prefab.h"
#include "engine/parts/PartCollider.h"
#include "engine/parts/PrimitivePart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/run/BallsInsideBottleEffect.h"
#include "game/run/DestructedObjectSetupper.h"
#include "game/run/DestructedPartsRemover.h"
#include "game/run/DestructibleObject.h"
#include "game/run/DestructibleObjectDamageSound.h"
#include "game/run/DestructibleObjectDeathSound.h"
#include "game/run/DestructibleObjectInstaller.h"
#include "game/run/DestructionContainer.h"
#include "game/run/DestructionHaptic.h"
#include "game/run/DestructionObjectGiftGiver.h"
#include "game/run/DestructionReward.h"
#include "game/run/PunchOnDestructibleObjectDamage.h"
#include "game/scenes/templates/TemplateParts.h"
#include "game/scenes/templates/breakable/ShatterConfig.h"
#include "game/scenes/templates/floatingtext/FloatingTextLook.h"
#include "game/scenes/templates/floatingtext/FloatingTextTemplates.h"

namespace BreakableParts {

namespace {
// The layer broken pieces fly on (PhysicsSettings): they meet the ground, walls, bottles and chests only.
constexpr const char* kShardLayer = "Shard";
// Build puts each object on this layer without looking at desc.gift, so a gift shares it with the
// bottles.
constexpr const char* kBreakableLayer = "Bottle";
// Returns the health bar's anchor (none on a gift): it switches on with the object's intact look, once the
// object is set up at full health, and off when it breaks.
engine::SceneObject* AddHandlers(engine::SceneObject& root, const Desc& desc, const ShatterConfig& shatter) {
    const auto& healthBar =
        engine::AssetDatabase::Get<FloatingTextLook>(FloatingTextLook::kAssetName).GetHealthBar();
    // These five handlers sit on the root and are the same for bottles and gifts; what differs by
    // desc.gift follows further down.
    root.AddComponent<DestructibleObjectDeathSound>();
    root.AddComponent<DestructibleObjectDamageSound>();
    root.AddComponent<DestructionHaptic>();
    root.AddComponent<PunchOnDestructibleObjectDamage>().Configure(
        {.punch = shatter.Punch(), .duration = shatter.PunchDuration(), .vibrato = shatter.PunchVibrato()});
    root.AddComponent<DestructedPartsRemover>().Configure(
        {.delay = shatter.RemoveDelay(), .lostBelow = shatter.LostBelow()});

    // The texts rise from the top of the object, where the eye already is.
    engine::SceneObject& textPoint = engine::SceneObject::Create("Text Point", &root.GetTransform());
    textPoint.GetTransform().SetLocalPosition({0, desc.top, 0});
    using Gearbox::ObjectPool::PoolableObjectData;
    // Stays null for a gift, which tells Build that there is no bar to switch off.
    engine::SceneObject* barAnchor = nullptr;
    if (!desc.gift) {
        // A bottle a hit did not break shows what is left of it; a gift breaks at its first hit.
        engine::SceneObject& barPoint = engine::SceneObject::Create("Bar Point", &root.GetTransform());
        // Kept off while the template is put together; Build lists this point next to the intact
        // model in disableOnDestructed, so the two are switched off together.
        barPoint.SetActive(false);
        barAnchor = &barPoint;
        barPoint.GetTransform().SetLocalPosition({0, desc.top + healthBar.lift, 0});
        auto& target = barPoint.AddComponent<Gearbox::HealthSystem::HealthTarget>();
        // The health component must already be on the root here, which is why Build adds it before
        // calling AddHandlers.
        target.Configure({.healthComponent = root.GetComponent<Gearbox::HealthSystem::HealthComponent>()});
        // A second, separate configuration: the call above names whose health is shown, this one
        // sets the base target's view and holds back its creation at start.
        target.Configure(Gearbox::WorldUI::BaseWorldUITarget::Config{
            .initOnCreate = false,
            .renderersId = {FloatingTextTemplates::kRendererId},
            .viewTemplate = engine::PrefabRegistry::Find(FloatingTextTemplates::kHealthBarName)});
    }
    // A gift ends here, with neither the coin reward nor the burst of balls.
    if (desc.gift) {
        textPoint.AddComponent<DestructionObjectGiftGiver>().Configure(
            {.viewData = &engine::AssetDatabase::Get<PoolableObjectData>(FloatingTextTemplates::kGiftName)});
        return barAnchor;
    }
    textPoint.AddComponent<DestructionReward>().Configure(
        {.coinsData = &engine::AssetDatabase::Get<PoolableObjectData>(FloatingTextTemplates::kCoinsName)});

    engine::SceneObject& balls = engine::SceneObject::Create("Balls", &root.GetTransform());
    // The balls start inside the body rather than at its top: with a top of 1.5 they start at 0.6.
    balls.GetTransform().SetLocalPosition({0, desc.top * 0.4f, 0});
    auto& vfx = balls.AddComponent<engine::ParticleSystem>();
    // Must not play by itself, or the balls would burst from an unbroken bottle; the effect added
    // below is given the system to drive.
    vfx.playOnAwake = false;
    vfx.bursts = {{.time = 0, .count = shatter.Balls()}};
    vfx.shape = engine::ParticleSystem::Shape::Hemisphere;
    vfx.startSize = shatter.BallSize();
    vfx.startLifetime = shatter.BallLifetime();
    vfx.startColor = desc.ballsColor;
    vfx.bounce = 0.6f;
    // With the config's defaults a hit speed of 14 maps to start speeds of 1.5 to 3, and one of 24
    // to start speeds of 3 to 5.
    balls.AddComponent<BallsInsideBottleEffect>().Configure({.vfx = vfx,
                                                             .minMaxSourceVelocity = shatter.BallsHitSpeeds(),
                                                             .minStartSpeed = shatter.BallsSpeedSlow(),
                                                             .maxStartSpeed = shatter.BallsSpeedFast()});
    return barAnchor;
}

} // namespace

DestructibleObject& Build(engine::SceneObject& root, engine::SceneObject& intact, const Desc& desc,
                          const ShatterConfig& shatter) {
    TemplateParts::PutOnLayer(root, kBreakableLayer);
    root.AddComponent<DestructibleObjectInstaller>();
    root.AddComponent<Gearbox::HealthSystem::HealthComponent>();
    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize(desc.triggerSize);
    trigger.SetCenter(desc.triggerCenter);

    // This parent stays active and carries the container, while the variants below it are switched
    // off one by one.
    engine::SceneObject& pieces = engine::SceneObject::Create("Pieces", &root.GetTransform());
    std::vector<DestructedObject> variants;
    for (std::size_t v = 0; v < desc.variants.size(); ++v) {
        engine::SceneObject& variantRoot =
            engine::SceneObject::Create("Variant " + std::to_string(v), &pieces.GetTransform());
        for (const Shard& shard : desc.variants[v]) {
            auto& renderer =
                engine::PrimitivePart::Add(variantRoot.GetTransform(), {.name = "Shard",
                                                                        .type = engine::PrimitiveType::Box,
                                                                        .shading = desc.shading,
                                                                        .material = shard.material,
                                                                        .position = shard.position,
                                                                        .eulerAngles = shard.eulerAngles,
                                                                        .scale = shard.scale});
            // Body and collider go on the object that Add made for the renderer, so each shard can
            // move apart from its neighbours.
            renderer.GetObject().AddComponent<engine::Rigidbody>().SetFriction(shatter.Friction());
            engine::PartCollider::Add(renderer, engine::PartShape::Box);
        }
        // Done after the shard loop because SetupParts works from variantRoot and needs the
        // finished shards beneath it. The kind's force and lift scale the shared values: a side
        // force of 0.15 with force 2 gives 0.3, and an upwards range of 0.1 to 0.4 with lift 2
        // gives 0.2 to 0.8. The speed limit is deliberately left out of the scaling, so
        // ShatterConfig's StaysOnGround check holds for each kind.
        variants.emplace_back(
            DestructedObject::Values{.root = variantRoot,
                                     .defaultPartWeight = shatter.PartWeight(),
                                     .additiveWeightRandomRange = shatter.ExtraWeight(),
                                     .sideForceCoefficient = shatter.SideForce() * desc.force,
                                     .upwardsModifierRange = shatter.UpwardsModifier() * desc.lift,
                                     .maxPartSpeed = shatter.MaxPartSpeed(),
                                     .parts = DestructedObjectSetupper::SetupParts(variantRoot)});
        variantRoot.SetActive(false);
    }
    auto& container = pieces.AddComponent<DestructionContainer>();
    // The list is moved away here, so variants must not be read after this line.
    container.Configure({.destructedObjects = std::move(variants)});

    std::vector<engine::Ref<engine::SceneObject>> intactLook{intact};
    if (engine::SceneObject* bar = AddHandlers(root, desc, shatter)) intactLook.emplace_back(bar);
    // Comes last because its configuration refers to the container, the trigger and the completed
    // list of things to switch off.
    auto& object = root.AddComponent<DestructibleObject>();
    object.Configure({.container = container,
                      .trigger = trigger,
                      .level = desc.level,
                      .layerWhenDestructed = engine::LayerMask::GetMask(kShardLayer),
                      .disableOnDestructed = std::move(intactLook)});
    return object;
}

// Appends to the list without clearing it, so a caller can gather panes and other pieces in one
// variant. Heights are measured along y, and the circle is centred on the y axis.
void AddPanes(std::vector<Shard>& shards, int around, int rows, float diameter, float bottom, float top,
              float thickness, const std::shared_ptr<engine::Material>& material) {
    // Half the thickness is taken off so that the middle of a pane's outer face lies on the given
    // diameter, not outside it.
    const float radius = (diameter - thickness) * 0.5f;
    // The chord of one pane's slice of the circle: diameter 1, thickness 0.07 and 4 panes give a
    // radius of 0.465 and a width of about 0.66.
    const float width = 2.0f * radius * std::sin(std::numbers::pi_v<float> / static_cast<float>(around));
    const float rowHeight = (top - bottom) / static_cast<float>(rows);
    for (int row = 0; row < rows; ++row)
        for (int k = 0; k < around; ++k) {
            // Odd rows shift by half a pane so the vertical joints do not line up: with 4 panes,
            // row 0 turns by 0, 90, 180 and 270 degrees, row 1 by 45, 135, 225 and 315.
            const float turn = (static_cast<float>(k) + 0.5f * static_cast<float>(row % 2)) /
                               static_cast<float>(around) * 360.0f;
            const float angle = glm::radians(turn);
            // The position uses the same angle as the turn about y, so each pane's thin z side
            // faces outwards; at turn 0 it stands on +z. The half row added puts the box's centre
            // mid-row: two rows from 0 to 1 are centred at 0.25 and 0.75.
            shards.push_back(
                {.position = {radius * std::sin(angle), bottom + rowHeight * (static_cast<float>(row) + 0.5f),
                              radius * std::cos(angle)},
                 .eulerAngles = {0, turn, 0},
                 .scale = {width, rowHeight, thickness},
                 .material = material});
        }
}

} // namespace BreakableParts
