/*
 * Builds a normal level's scene in one pass: the catalogues become installers, then the
 * surroundings, cameras, track, board and interface are raised from GameSceneConfig. The row and
 * column counts come from CellsConfig and go to several helpers, so the camera's distance, the
 * board's lift and the track's lanes agree about one board size. Later steps use what earlier ones
 * return: the finish line goes on to the lines, and the interface canvas to the HUD and the menu
 * button. No state is kept here between builds.
 */
#include "game/scenes/game/GameScene.h"

#include <algorithm>

#include "Gearbox/ObjectPool/ObjectPoolInstaller.h"
#include "Gearbox/UserInterfaceManager/WindowsManagerInstaller.h"
#include "Gearbox/WorldUI/WorldUIInstaller.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Prefab.h"
#include "engine/parts/PrimitivePart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/physics/PhysicsRaycaster.h"
#include "game/catalogues/BallsContainer.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/merge/CellsConfig.h"
#include "game/merge/DraggableFabric3D.h"
#include "game/merge/GiftBurst.h"
#include "game/merge/MergeBurst.h"
#include "game/merge/MergeManager3D.h"
#include "game/merge/MergeManager3DInstaller.h"
#include "game/merge/MergeVisualizerConfig.h"
#include "game/navigation/LevelView.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SceneLook.h"
#include "game/scenes/game/GameSceneCheats.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/game/GameSceneEffects.h"
#include "game/scenes/game/GameSceneHud.h"
#include "game/scenes/game/GameSceneLines.h"
#include "game/scenes/game/GameSceneMenuButton.h"
#include "game/scenes/game/GameScenePreviews.h"
#include "game/scenes/game/GameSceneRun.h"
#include "game/scenes/game/GameSceneShop.h"
#include "game/scenes/game/GameSceneTutorial.h"
#include "game/scenes/game/GameTrack.h"
#include "game/scenes/game/SceneAnchors.h"
#include "game/scenes/templates/TemplateParts.h"
#include "game/scenes/templates/ball/BallLook.h"
#include "game/scenes/templates/board/BoardTemplates.h"
#include "game/scenes/templates/gift/GiftLook.h"
#include "game/scenes/templates/gift/GiftTemplates.h"

using Gearbox::ObjectPool::ObjectPoolInstaller;
using Gearbox::UserInterfaceManager::WindowsManagerInstaller;
using Gearbox::WorldUI::WorldUIInstaller;

namespace {

void SetPose(engine::SceneObject& object, const GameSceneConfig::Pose& pose) {
    object.GetTransform().SetPosition(pose.position);
    object.GetTransform().SetEulerAngles(pose.eulerAngles);
}

/// Rows of a board of `rows` rows past the ones centred on the board's pose: each lifts the board half a step
/// and pulls the merge camera back.
int RowsPastCentred(const GameSceneConfig& config, int rows) {
    // Clamped at zero, so a board with fewer rows than centredRows neither sinks nor draws the
    // camera closer. With centredRows 4, a board of 6 rows gives 2 and a board of 3 gives 0 rather
    // than -1.
    return std::max(0, rows - config.GetBoard().centredRows);
}

// The main camera starts where the merge camera is, so the first frame already shows the board's view.
void BuildCameras(engine::Scene& scene, const GameSceneConfig& config, int rows) {
    const auto& merge = config.GetMergeCamera();
    const auto& main = config.GetMainCamera();
    engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    SetPose(cameraObject, merge.pose);
    engine::Transform& cameraTransform = cameraObject.GetTransform();
    // Steps back along the camera's own view direction, so more comes into view without changing
    // the angle. The rotation must already be set, since Forward depends on it: SetPose above has
    // to come first. With pullBackPerRow 0.8 and two rows past the centred ones, the camera stands
    // 1.6 units behind its configured position.
    cameraTransform.SetPosition(cameraTransform.Position() -
                                cameraTransform.Forward() * merge.pullBackPerRow *
                                    static_cast<float>(RowsPastCentred(config, rows)));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.backgroundColor = config.GetSky().color;
    camera.fieldOfView = merge.fieldOfView;
    camera.narrowestAspect = GameScenes::NarrowestLayoutAspect;
    camera.nearClipPlane = main.nearClip;
    camera.farClipPlane = main.farClip;
    // The preview stages draw into their own pictures only.
    camera.cullingMask = ~engine::LayerMask::GetMask("Preview").value;
    cameraObject.AddComponent<engine::CameraBrain>().blendTime = main.blendTime;
    auto& raycaster = cameraObject.AddComponent<engine::ui::PhysicsRaycaster>();
    raycaster.maxDistance = main.farClip;
    // The board's slabs and drag surface take no presses: a press reaches the item in front of them, and
    // the world behind the board.
    raycaster.eventMask = engine::LayerMask(~engine::LayerMask::GetMask("Board").value);

    engine::SceneObject& mergeObject = SceneAnchors::Create(scene, SceneAnchors::kMergeCamera);
    SetPose(mergeObject, merge.pose);
    // Overrides the position SetPose has just written with the pulled-back one. Left at the
    // configured pose, the virtual camera would draw the main camera back in and a tall board
    // would lose its extra distance.
    mergeObject.GetTransform().SetPosition(cameraTransform.Position());
    auto& virtualCamera = mergeObject.AddComponent<engine::VirtualCamera>();
    virtualCamera.fieldOfView = merge.fieldOfView;
    virtualCamera.priority = merge.priority;
}

// The merge's flash and ring of sparks, one of each for the board, sized to its items.
void BuildMergeBurst(engine::SceneObject& anchor, MergeManager& board, float itemSize) {
    auto flashMaterial = engine::Material::Unlit(engine::Color::FromHex(0xFFF6D8));
    flashMaterial->renderMode = engine::Material::RenderMode::Additive;
    engine::MeshRenderer& flash =
        engine::PrimitivePart::Add(anchor.GetTransform(), {.name = "Merge Flash",
                                                           .type = engine::PrimitiveType::Sphere,
                                                           .shading = engine::Shading::Smooth,
                                                           .material = flashMaterial});
    engine::SceneObject& sparks = engine::SceneObject::Create("Merge Sparks", &anchor.GetTransform());
    auto& ring = sparks.AddComponent<engine::ParticleSystem>();
    // Neither starts by itself nor holds a burst of its own, so no sparks appear when the scene
    // opens; the MergeBurst configured below receives the system.
    ring.playOnAwake = false;
    ring.bursts.clear();
    ring.shape = engine::ParticleSystem::Shape::Ring;
    // Radius, speed and spark size are multiples of the item size, so the ring keeps its
    // proportions on any board. For an item 1 unit wide, a spark starts 0.3 from the centre and
    // flies between 2.2 * 0.35 = 0.77 and 3.2 * 0.5 = 1.6 units before it dies.
    ring.shapeRadius = itemSize * 0.3f;
    ring.startSpeed = {itemSize * 2.2f, itemSize * 3.2f};
    ring.startLifetime = {0.35f, 0.5f};
    ring.startSize = {itemSize * 0.12f, itemSize * 0.2f};
    ring.endSizeScale = 0.3f;
    ring.gravityModifier = 0;
    ring.fadeOut = 0.5f;
    ring.additive = false; // in the ball's own colour, which adding would wash out on the pale board
    const auto& look = engine::AssetDatabase::Get<BallLook>(BallLook::kAssetName);
    std::vector<engine::Color> colours;
    for (const auto& level : look.Levels())
        colours.push_back(level.color);
    anchor.AddComponent<MergeBurst>().Configure({.board = board,
                                                 .flash = flash,
                                                 .ring = ring,
                                                 .levelColors = std::move(colours),
                                                 .flashFrom = itemSize * 0.9f,
                                                 .flashTo = itemSize * 1.9f});
}

// The scraps of one colour a gift bursts into, sized to the gift.
engine::ParticleSystem& BuildGiftScraps(engine::SceneObject& anchor, const char* name, engine::Color colour,
                                        float size) {
    auto& scraps =
        engine::SceneObject::Create(name, &anchor.GetTransform()).AddComponent<engine::ParticleSystem>();
    scraps.playOnAwake = false;
    scraps.bursts.clear();
    scraps.shape = engine::ParticleSystem::Shape::Hemisphere;
    scraps.shapeRadius = size * 0.3f;
    // Leaving gravity aside, a scrap of a gift of size 1 covers between 3.5 * 0.5 = 1.75 and 6 *
    // 0.75 = 4.5 units in its lifetime.
    scraps.startSpeed = {size * 3.5f, size * 6.0f};
    scraps.startLifetime = {0.5f, 0.75f};
    scraps.startSize = {size * 0.2f, size * 0.34f};
    scraps.endSizeScale = 0.5f;
    scraps.gravityModifier = 0.6f;
    scraps.fadeOut = 0.4f;
    scraps.startColor = colour;
    return scraps;
}

// A gift opened on the board pops its lid and bursts into scraps of its paper and ribbon.
void BuildGiftBurst(engine::SceneObject& anchor) {
    const auto& look = engine::AssetDatabase::Get<GiftLook>(GiftLook::kAssetName);
    engine::SceneObject& lid = engine::SceneObject::Create("Gift Lid", &anchor.GetTransform());
    GiftTemplates::BuildLid(lid, look);
    anchor.AddComponent<GiftBurst>().Configure(
        {.lid = lid.GetTransform(),
         .paper = BuildGiftScraps(anchor, "Gift Paper Scraps", look.WrapColor(), look.Size()),
         .ribbon = BuildGiftScraps(anchor, "Gift Ribbon Scraps", look.RibbonColor(), look.Size()),
         .giftSize = look.Size()});
}

// The board hangs at "Board" and moves "Sell Area" above its top row; the sell area starts where the board
// of this progress puts it. Rows past the centred ones lift the anchor, so the board grows upward.
void BuildBoard(engine::Scene& scene, const GameSceneConfig& config, int rows, int columns) {
    const auto& board = config.GetBoard();
    const float step = config.GetTrack().laneWidth;
    GameSceneConfig::Pose anchorPose = board.pose;
    // Half a step per extra row keeps the bottom row where it was, since the rows are centred on
    // the anchor. With step 1, centredRows 4 and 6 rows, the anchor rises by 1; the bottom row
    // then lies at 1 - 2.5 = -1.5 from the configured height, the same as 0 - 1.5 for 4 rows.
    anchorPose.position.y += static_cast<float>(RowsPastCentred(config, rows)) * 0.5f * step;
    engine::SceneObject& anchor = scene.CreateObject("Board");
    SetPose(anchor, anchorPose);
    GameSceneConfig::Pose sellAreaPose = anchorPose;
    const engine::Vec3& centre = anchorPose.position;
    // Measured between row centres: n rows span n - 1 steps, half of them above the anchor. Six
    // rows of step 1 put the top row 2.5 above the lifted anchor, and the sell area sits
    // sellAreaYOffset above that.
    const float topRowY = centre.y + (static_cast<float>(rows) - 1) * 0.5f * step;
    // Only the position is replaced; the sell area keeps the board's rotation. MergeManager3D gets
    // the same offset below, so both work from one value.
    sellAreaPose.position = {centre.x + board.sellAreaX, topRowY + board.sellAreaYOffset, centre.z};
    engine::SceneObject& sellArea = SceneAnchors::Create(scene, SceneAnchors::kSellArea);
    SetPose(sellArea, sellAreaPose);

    // One row high in its own space; the board stretches it to its rows.
    engine::Transform& background =
        engine::SceneObject::Create("Background", &anchor.GetTransform()).GetTransform();
    // The width is the columns plus a margin on both sides: 5 columns of step 1.2 with margin 0.1
    // give 6.2. The slab is 0.04 thick and centred 0.06 beyond an item's radius, so its front face
    // stays 0.04 clear of items centred on the board's plane.
    engine::PrimitivePart::Add(
        background,
        {.name = "Backing",
         .type = engine::PrimitiveType::Box,
         .shading = engine::Shading::Flat,
         .color = board.backgroundColor,
         .position = {0, 0, board.ItemRadius(step) + 0.06f},
         .scale = {static_cast<float>(columns) * step + 2.0f * board.backgroundMargin, step, 0.04f}});

    // Just behind the cells' drop slabs, so a drop over a cell meets the cell and anywhere else nothing.
    engine::SceneObject& surface = engine::SceneObject::Create("Drag Surface", &anchor.GetTransform());
    TemplateParts::PutOnLayer(surface, "Board");
    surface.GetTransform().SetLocalPosition({0, 0, 0.05f});
    surface.AddComponent<engine::BoxCollider>().SetSize(
        {board.dragSurfaceSize.x, board.dragSurfaceSize.y, 0.02f});

    // This one layer serves as both the drag mask and the interactables mask, it holds the drag
    // surface, and it is the layer BuildCameras leaves out of pointer events. Changing it in one
    // place alone would break that split.
    const engine::LayerMask boardMask = engine::LayerMask::GetMask("Board");
    auto& fabric = anchor.AddComponent<DraggableFabric3D>();
    // The templates are looked up by name, so the ball and gift prefabs have to be registered
    // before the scene is built; the same holds for the cell template below.
    fabric.Configure({.draggableTemplates = {engine::PrefabRegistry::Find(BoardTemplates::kBallName),
                                             engine::PrefabRegistry::Find(BoardTemplates::kGiftName)}});
    auto& layout = anchor.AddComponent<MergeManager3D>();
    // Two calls are needed: this one fills MergeManager's own settings, the next those of the 3D
    // layout. The fabric has to exist first because it is handed over here.
    layout.Configure(MergeManager::Config{.draggableFabric = fabric});
    // dragLift is configured in steps and turned into a length here, so 0.5 with step 1.2 becomes
    // 0.6, whereas sellAreaYOffset goes through unscaled.
    layout.Configure(
        MergeManager3D::Config{.dragMask = boardMask,
                               .interactablesMask = boardMask,
                               .cellTemplate = engine::PrefabRegistry::Find(BoardTemplates::kCellName),
                               .cellsParent = anchor.GetTransform(),
                               .step = step,
                               .background = background,
                               .sellArea = sellArea.GetTransform(),
                               .sellAreaYOffset = board.sellAreaYOffset,
                               .dragLift = board.dragLift * step});
    anchor.AddComponent<MergeManager3DInstaller>().Configure({.mergeManager = layout});
    BuildMergeBurst(anchor, layout, board.ItemRadius(step) * 2.0f);
    BuildGiftBurst(anchor);
}

engine::Transform& BuildInterface(engine::Scene& scene, const GameSceneConfig& config) {
    const auto& label = config.GetLevelLabel();
    engine::SceneObject& canvas = scene.CreateObject("Interface");
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>();
    auto& rect = engine::ui::RectTransform::Create("Level Label", &canvas.GetTransform());
    // Anchored along the whole top edge: with a width delta of 0 the label is as wide as the
    // canvas. The centred pivot makes label.top the distance to the label's middle, so font size
    // 50 and top 150 give a box 80 high that spans 110 to 190 below the edge.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0, label.fontSize * 1.6f});
    rect.SetAnchoredPosition({0, -label.top});
    auto& text = rect.GetObject().AddComponent<engine::ui::Text>();
    text.fontSize = label.fontSize;
    text.SetColor(label.color);
    rect.GetObject().AddComponent<LevelView>().Configure({.str = label.text});
    return canvas.GetTransform();
}

} // namespace

void GameScene::Register() {
    engine::SceneRegistry::Register(GameScenes::Game, Build);
}

void GameScene::Build(engine::Scene& scene) {
    scene.AddInstaller(engine::AssetDatabase::Get<BallsContainer>("BallsContainer"));
    scene.AddInstaller(engine::AssetDatabase::Get<LevelsContainer>("LevelsContainer"));
    scene.AddInstaller(engine::AssetDatabase::Get<DestructibleObjectsConfig>("DestructibleObjectsConfig"));
    auto& cells = engine::AssetDatabase::Get<CellsConfig>("CellsConfig");
    scene.AddInstaller(cells);
    scene.AddInstaller(engine::AssetDatabase::Get<MergeVisualizerConfig>("MergeVisualizerConfig"));
    scene.AddInstaller(engine::AssetDatabase::Get<WindowsManagerInstaller>("WindowsManagerInstaller"));
    scene.AddInstaller(engine::AssetDatabase::Get<ObjectPoolInstaller>("ObjectPoolInstaller"));
    scene.AddInstaller(engine::AssetDatabase::Get<WorldUIInstaller>("WorldUIInstaller"));

    const auto& config = engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName);
    SceneLook::Build(scene, config.GetSky(), config.GetSun());
    BuildCameras(scene, config, cells.GetRowsCount());
    // The track has to come before the lines, which are given its finish line. Both take the
    // column count and the board's X, so lanes and lines are laid out from the same columns and
    // centre.
    engine::SceneObject& finishLine =
        GameTrack::Build(scene, config, cells.Columns(), config.GetBoard().pose.position.x);
    GameSceneLines::Build(scene, config, cells.Columns(), config.GetBoard().pose.position.x, finishLine);
    BuildBoard(scene, config, cells.GetRowsCount(), cells.Columns());
    engine::Transform& canvas = BuildInterface(scene, config);
    GameScenePreviews::Build(scene);
    GameSceneEffects::Build(scene);
    GameSceneHud::Build(canvas, config.GetHud());
    GameSceneMenuButton::Build(canvas);
    GameSceneShop::Build(scene, config);
    GameSceneRun::Build(scene, config);
    GameSceneCheats::Build(scene);
    // Last: it points at the buttons the other parts build.
    GameSceneTutorial::Build(scene, config);
}
