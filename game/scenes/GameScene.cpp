/*
 * Registers the game scene's builder, which adds four catalogue assets as installers and then lays
 * out the light, cameras, track, board anchors and level label from one config asset. The cells
 * asset links two of these steps: its column count goes to the track and its row count to the
 * anchors. The helpers share no state beyond the scene and the config passed to them.
 */
#include "game/scenes/GameScene.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/physics/PhysicsRaycaster.h"
#include "game/catalogues/BallsContainer.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/merge/CellsConfig.h"
#include "game/save/navigation/LevelView.h"
#include "game/scenes/GameSceneConfig.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/GameTrack.h"

namespace {

void SetPose(engine::SceneObject& object, const GameSceneConfig::Pose& pose) {
    object.GetTransform().SetPosition(pose.position);
    object.GetTransform().SetEulerAngles(pose.eulerAngles);
}

// Fog and camera background both take the sky colour, here and in BuildCameras; if they differed,
// distant ground would show an edge against the sky.
void BuildLook(engine::Scene& scene, const GameSceneConfig& config) {
    const auto& sky = config.GetSky();
    auto& look = scene.Service<engine::RenderSettings>();
    look.ambientLight = sky.ambientLight;
    look.fog = true;
    look.fogColor = sky.color; // the ground fades into the sky at the horizon
    look.fogStartDistance = sky.fogStart;
    look.fogEndDistance = sky.fogEnd;

    const auto& sun = config.GetSun();
    engine::SceneObject& object = scene.CreateObject("Sun");
    object.GetTransform().SetEulerAngles(sun.eulerAngles);
    auto& light = object.AddComponent<engine::Light>();
    light.color = sun.color;
    light.intensity = sun.intensity;
}

// The main camera starts where the merge camera is, so the first frame already shows the board's view.
void BuildCameras(engine::Scene& scene, const GameSceneConfig& config) {
    const auto& merge = config.GetMergeCamera();
    const auto& main = config.GetMainCamera();
    engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    SetPose(cameraObject, merge.pose);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.backgroundColor = config.GetSky().color;
    camera.fieldOfView = merge.fieldOfView;
    camera.nearClipPlane = main.nearClip;
    camera.farClipPlane = main.farClip;
    cameraObject.AddComponent<engine::CameraBrain>().blendTime = main.blendTime;
    // The pointer ray is as long as the far clip distance, so changing that one value in the asset
    // changes both.
    cameraObject.AddComponent<engine::ui::PhysicsRaycaster>().maxDistance = main.farClip;

    engine::SceneObject& mergeObject = scene.CreateObject("Merge Camera");
    SetPose(mergeObject, merge.pose);
    auto& virtualCamera = mergeObject.AddComponent<engine::VirtualCamera>();
    // Pose and field of view are the same values the main camera was given, so there is no jump to
    // blend when the brain follows this camera first.
    virtualCamera.fieldOfView = merge.fieldOfView;
    virtualCamera.priority = merge.priority;
}

// Empty anchors: the board lays its cells out around "Board" and moves "Sell Area" above its top row; the
// sell area starts where the board of this progress puts it.
void BuildBoardAnchors(engine::Scene& scene, const GameSceneConfig& config, int rows) {
    const auto& board = config.GetBoard();
    // Board rows are spaced by the track's lane width, so a change to the lanes moves the sell
    // area as well.
    const float step = config.GetTrack().laneWidth;
    SetPose(scene.CreateObject("Board"), board.pose);
    // Copying the board's pose gives the sell area the board's rotation; only the position is
    // replaced below.
    GameSceneConfig::Pose sellArea = board.pose;
    const engine::Vec3& centre = board.pose.position;
    // Rows are centred on the board's position, so the top one lies half of (rows - 1) steps above
    // it: 3 rows put it 1 step up, 4 rows 1.5 steps up.
    const float topRowY = centre.y + (static_cast<float>(rows) - 1) * 0.5f * step;
    sellArea.position = {centre.x + board.sellAreaX, topRowY + board.sellAreaYOffset, centre.z};
    // GameSceneShop finds this object by its exact name among the scene's roots, so a rename has
    // to be made there too.
    SetPose(scene.CreateObject("Sell Area"), sellArea);
}

void BuildInterface(engine::Scene& scene, const GameSceneConfig& config) {
    const auto& label = config.GetLevelLabel();
    // GameSceneShop also looks this canvas up by name and hangs the buy button under it.
    engine::SceneObject& canvas = scene.CreateObject("Interface");
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>();
    auto& rect = engine::ui::RectTransform::Create("Level Label", &canvas.GetTransform());
    // The anchors span the top edge from corner to corner, so the width follows the canvas and the
    // 0 in the size adds nothing to it.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0, label.fontSize * 1.6f});
    // The pivot is the label's centre, so `top` is the distance from the screen's top edge to the
    // middle of the text. With a font size of 50 the label is 80 high and reaches 40 above and
    // below that line.
    rect.SetAnchoredPosition({0, -label.top});
    auto& text = rect.GetObject().AddComponent<engine::ui::Text>();
    text.fontSize = label.fontSize;
    text.SetColor(label.color);
    rect.GetObject().AddComponent<LevelView>().Configure({.str = label.text});
}

} // namespace

void GameScene::Register() {
    engine::SceneRegistry::Register(GameScenes::Game, Build);
}

void GameScene::Build(engine::Scene& scene) {
    scene.AddInstaller(engine::AssetDatabase::Get<BallsContainer>("BallsContainer"));
    scene.AddInstaller(engine::AssetDatabase::Get<LevelsContainer>("LevelsContainer"));
    scene.AddInstaller(engine::AssetDatabase::Get<DestructibleObjectsConfig>("DestructibleObjectsConfig"));
    // Kept in a variable because the same asset is both an installer and the source of the column
    // and row counts below.
    auto& cells = engine::AssetDatabase::Get<CellsConfig>("CellsConfig");
    scene.AddInstaller(cells);

    const auto& config = engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName);
    BuildLook(scene, config);
    BuildCameras(scene, config);
    // The track gets the board's x, so the two stay lined up when the board's pose is moved in the
    // asset.
    GameTrack::Build(scene, config, cells.Columns(), config.GetBoard().pose.position.x);
    BuildBoardAnchors(scene, config, cells.GetRowsCount());
    BuildInterface(scene, config);
}
