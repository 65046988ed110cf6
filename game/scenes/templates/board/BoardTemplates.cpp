#include "game/scenes/templates/board/BoardTemplates.h"

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Prefab.h"
#include "engine/parts/PrimitivePart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/merge/Cell.h"
#include "game/merge/DraggableObject3D.h"
#include "game/merge/DraggableObjectVisualizer.h"
#include "game/merge/Gift.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/templates/TemplateParts.h"
#include "game/scenes/templates/gift/GiftLook.h"
#include "game/scenes/templates/gift/GiftTemplates.h"

namespace {

// The drop target is a thin slab through the item's centre: behind the front of every item, so a press
// meets the item, and in front of the drag surface, so a drop over a cell meets the cell.
constexpr float kSlab = 0.02f;

// An item without its look yet: pressed through a sphere, its look under "Model".
DraggableObject3D& BuildItem(engine::SceneObject& root, const GameSceneConfig& config, engine::Vec3 modelAt) {
    root.AddComponent<engine::SphereCollider>().SetRadius(
        config.GetBoard().ItemRadius(config.GetTrack().laneWidth));
    auto& model = engine::SceneObject::Create("Model", &root.GetTransform()).GetTransform();
    model.SetLocalPosition(modelAt);
    auto& item = root.AddComponent<DraggableObject3D>();
    item.Configure(
        DraggableObject3D::Config{.modelParent = model, .clickDuration = config.GetBoard().clickDuration});
    root.AddComponent<DraggableObjectVisualizer>();
    return item;
}

} // namespace

void BoardTemplates::BuildCell(engine::SceneObject& root, const GameSceneConfig& config) {
    const auto& board = config.GetBoard();
    const float step = config.GetTrack().laneWidth;
    TemplateParts::PutOnLayer(root, "Board");
    auto& slab = root.AddComponent<engine::BoxCollider>();
    slab.SetSize({step, step, kSlab});
    const float plate = step * board.cellSize;
    engine::PrimitivePart::Add(root.GetTransform(), {.name = "Plate",
                                                     .type = engine::PrimitiveType::Box,
                                                     .shading = engine::Shading::Flat,
                                                     .color = board.cellColor,
                                                     .position = {0, 0, board.ItemRadius(step) + kSlab},
                                                     .scale = {plate, plate, kSlab}});
    root.AddComponent<Cell>();
}

void BoardTemplates::BuildBall(engine::SceneObject& root, const GameSceneConfig& config) {
    BuildItem(root, config, {0, 0, 0});
}

void BoardTemplates::BuildGift(engine::SceneObject& root, const GameSceneConfig& config,
                               const GiftLook& gift) {
    // The gift's box stands on its origin; lowered by half its edge it sits centred like a ball.
    DraggableObject3D& item = BuildItem(root, config, {0, -gift.Size() * 0.5f, 0});
    GiftTemplates::BuildModel(
        engine::SceneObject::Create(GiftTemplates::kModelName, item.GetConfig().modelParent.Get()), gift);
    root.AddComponent<Gift>().Configure({.ballLevelByCurrentLevel = config.GetShop().giftBallLevel});
}

void BoardTemplates::Register() {
    // The scene's asset is read when a board object is made, so the board and its cells always agree on
    // the step even after the asset was reloaded.
    auto scene = []() -> const GameSceneConfig& {
        return engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName);
    };
    auto gift = std::make_shared<const GiftLook>(engine::AssetDatabase::Get<GiftLook>(GiftLook::kAssetName));
    engine::PrefabRegistry::Register(kCellName,
                                     [scene](engine::SceneObject& root) { BuildCell(root, scene()); });
    engine::PrefabRegistry::Register(kBallName,
                                     [scene](engine::SceneObject& root) { BuildBall(root, scene()); });
    engine::PrefabRegistry::Register(
        kGiftName, [scene, gift](engine::SceneObject& root) { BuildGift(root, scene(), *gift); });
}
