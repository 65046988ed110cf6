/*
 * Builds what a run needs around one root object and wires it together by reference. The kill
 * zones come first, then the lines and their chests are collected, then the cameras, managers and
 * views are made, and LevelInstaller receives the finished components. Nearly everything is looked
 * up in what the scene already holds: lines by their root's name, the merge camera by its anchor,
 * the bottle preview by searching the roots. That is why the other builders must run earlier.
 */
#include "game/scenes/game/GameSceneRun.h"

#include <string>
#include <vector>

#include "Gearbox/Tweens/MoveTween.h"
#include "Gearbox/Tweens/RotationTween.h"
#include "Gearbox/UserInterfaceManager/OpenWindowOnCreate.h"
#include "Gearbox/UserInterfaceManager/WindowData.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/VirtualCamera.h"
#include "game/previews/BottlePreview.h"
#include "game/run/BallsDestroyer.h"
#include "game/run/BallsFollower.h"
#include "game/run/BallsManager.h"
#include "game/run/CameraController.h"
#include "game/run/Chest.h"
#include "game/run/EndLevelHandler.h"
#include "game/run/LevelInstaller.h"
#include "game/run/LevelLine.h"
#include "game/run/LevelRewardManager.h"
#include "game/run/RewardBallsView.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/game/GameSceneLines.h"
#include "game/scenes/game/SceneAnchors.h"
#include "game/scenes/templates/TemplateParts.h"
#include "game/scenes/templates/preview/PreviewLook.h"
#include "game/scenes/templates/preview/PreviewTemplates.h"
#include "game/scenes/templates/windows/RunWindowTemplates.h"

using Gearbox::UserInterfaceManager::WindowData;

namespace {

// Gives the address of the database's own asset, because the configs below hold windows as
// pointers. Nothing here owns or frees it.
WindowData* Window(const char* name) {
    return &engine::AssetDatabase::Get<WindowData>(name);
}

// A trigger box that holds a BallsDestroyer. Being a trigger, it lets balls pass into it instead
// of stopping them as a solid collider would.
void KillZone(engine::Scene& scene, const std::string& name, engine::Vec3 centre, engine::Vec3 size) {
    engine::SceneObject& zone = scene.CreateObject(name);
    zone.GetTransform().SetPosition(centre);
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(true);
    zone.AddComponent<BallsDestroyer>();
}

// Both zones are centred on the board's X and as wide as the field, so a change of field size
// changes their reach too.
void BuildKillZones(engine::Scene& scene, const GameSceneConfig& config) {
    const auto& track = config.GetTrack();
    const auto& run = config.GetRun();
    const float centreX = config.GetBoard().pose.position.x;
    // Wide and long enough that a ball knocked off anywhere on the track falls into it.
    const float wide = config.GetField().size;
    // The box is centred half its thickness under `killZoneTop`, which makes that value its upper
    // face. With a top of -3 and a thickness of 2 the centre is at -4 and the box spans -5 to -3.
    KillZone(scene, "Kill Zone Below",
             {centreX, run.killZoneTop - run.killZoneThickness * 0.5f, track.startZ + track.length * 0.5f},
             {wide, run.killZoneThickness, wide});
    // An upright wall past the track's far end, 20 high and centred on y 0, so it reaches from -10
    // to 10. Its thickness runs along Z here, not along Y.
    KillZone(scene, "Kill Zone Beyond", {centreX, 0, track.startZ + track.length + run.killZoneBeyond},
             {wide, 20.0f, run.killZoneThickness});
}

// The chest the line builder made, given its lock: a solid body on the Chest layer that balls knock
// against, the lid's opening turn and the anchor where the reward ball shows.
Chest* MakeChest(engine::SceneObject& object, const RunSceneConfig& run) {
    // The children are found by the names "Box" and "Lid", so renaming them in the line builder
    // changes the result here. Both may be absent.
    TemplateParts::PutOnLayer(object, "Chest");
    engine::Transform* lid = object.GetTransform().Find("Lid");
    const engine::Transform* box = object.GetTransform().Find("Box");
    // The box's scale serves as the chest's size. Without a box the size falls back to 1 on every
    // axis.
    const engine::Vec3 size = box ? box->LocalScale() : engine::Vec3(1);
    auto& collider = object.AddComponent<engine::BoxCollider>();
    collider.SetSize(size);
    // Raised by half the height so that the collider stands on the chest's origin: a box 0.45 high
    // gets its centre at 0.225.
    collider.SetCenter({0, size.y * 0.5f, 0});
    engine::SceneObject& anchor = engine::SceneObject::Create("Reward Ball", &object.GetTransform());
    anchor.GetTransform().SetLocalPosition({0, size.y, 0});
    // Starts hidden at the box's top edge. The chest gets this transform as its ball parent,
    // together with the tween that lifts it.
    anchor.SetActive(false);
    // From inside the box up into view, while the level waits for its outcome.
    auto& rise = anchor.AddComponent<Gearbox::Tweens::MoveTween>();
    // Two configs go to the same tween through two overloads: the shared one sets time and easing,
    // the one below sets the path. OutBack runs a little past the end before settling.
    rise.Configure(Gearbox::Tweens::AbstractTween::Config{.duration = run.rewardBallRiseDuration,
                                                          .easeType = engine::tween::Ease::OutBack,
                                                          .overrideValueOnCreate = false});
    // With a box 0.5 high and a rise of 0.4, the ball goes from y 0.15, inside the box, to y 0.9.
    // X and Z stay at the chest's middle.
    rise.Configure(Gearbox::Tweens::MoveTween::Config{.startPosition = {0, size.y * 0.3f, 0},
                                                      .endPosition = {0, size.y + run.rewardBallRise, 0}});
    // Stays empty when the chest has no lid; the chest is still made and configured without an
    // opening turn.
    engine::Ref<Gearbox::Tweens::AbstractTween> capTween;
    if (lid) {
        auto& turn = lid->GetObject().AddComponent<Gearbox::Tweens::RotationTween>();
        turn.Configure(Gearbox::Tweens::AbstractTween::Config{.duration = run.lidOpenDuration,
                                                              .easeType = engine::tween::Ease::OutBack,
                                                              .overrideValueOnCreate = false});
        turn.Configure(Gearbox::Tweens::RotationTween::Config{.endRotation = {run.lidOpenAngle, 0, 0}});
        capTween = turn;
    }
    // Added last, since its config refers to the anchor and the tweens made above.
    auto& chest = object.AddComponent<Chest>();
    chest.Configure({.capTween = capTween,
                     .ballParent = anchor.GetTransform(),
                     .riseTween = rise,
                     .formulas = run.chestRewards});
    // The component belongs to the chest's object, so this pointer is valid only as long as that
    // object keeps it.
    return &chest;
}

} // namespace

void GameSceneRun::Build(engine::Scene& scene, const GameSceneConfig& config) {
    const auto& run = config.GetRun();
    engine::SceneObject& root = scene.CreateObject(kRootName);

    BuildKillZones(scene, config);

    // The lines in the generator's order, and the chests at their ends.
    std::vector<engine::Ref<engine::Transform>> lines;
    std::vector<engine::Ref<Chest>> chests;
    // If the lines' root is not found, both lists stay empty and the rest of the run is built all
    // the same.
    if (engine::SceneObject* linesRoot =
            SceneAnchors::Resolve(scene, GameSceneLines::kRootName, "GameSceneRun"))
        for (LevelLine* line : linesRoot->GetComponentsInChildren<LevelLine>(true)) {
            lines.emplace_back(line->GetTransform());
            // A line without a chest adds only itself, so the chest list can be shorter than the
            // line list, and one index need not mean the same lane in both.
            if (engine::SceneObject* chest = line->Chest()) chests.emplace_back(MakeChest(*chest, run));
        }

    // Added now but configured only after the follow cameras exist, because its config takes the
    // whole list.
    auto& cameraController = root.AddComponent<CameraController>();
    std::vector<engine::Ref<engine::VirtualCamera>> followCameras;
    for (std::size_t i = 0; i < run.followCameras.size(); ++i) {
        const auto& c = run.followCameras[i];
        engine::SceneObject& object =
            engine::SceneObject::Create("Follow Camera " + std::to_string(i), &root.GetTransform());
        object.GetTransform().SetEulerAngles(c.eulerAngles);
        auto& camera = object.AddComponent<engine::VirtualCamera>();
        // All follow cameras share one priority, while offset, angles, damping and field of view
        // come from each camera's own entry.
        camera.priority = run.followPriority;
        camera.followOffset = c.offset;
        camera.damping = c.damping;
        camera.fieldOfView = c.fieldOfView;
        followCameras.emplace_back(camera);
    }
    engine::SceneObject* mergeObject =
        SceneAnchors::Resolve(scene, SceneAnchors::kMergeCamera, "GameSceneRun");
    // A missing merge anchor gives a null camera here, not a stop. The list is moved, so
    // `followCameras` must not be read afterwards.
    cameraController.Configure(
        {.mergeCamera = mergeObject ? mergeObject->GetComponent<engine::VirtualCamera>() : nullptr,
         .followCameras = std::move(followCameras)});

    auto& manager = root.AddComponent<BallsManager>();
    manager.Configure({.lines = std::move(lines)});

    engine::SceneObject& follower = engine::SceneObject::Create("Balls Follower", &root.GetTransform());
    // The follower starts at the board's position, not at the origin of the run's root.
    follower.GetTransform().SetPosition(config.GetBoard().pose.position);
    follower.AddComponent<BallsFollower>().Configure(
        {.type = run.followType, .followSpeed = run.followSpeed});

    BottlePreview* bottlePreview = nullptr;
    // Keeps the first bottle preview found; once it is set, the remaining roots are passed over.
    // It stays null when no root holds one, as happens if the previews are not built yet.
    for (const auto& object : scene.Roots())
        if (!bottlePreview) bottlePreview = object->GetComponentInChildren<BottlePreview>(true);
    auto& rewards = root.AddComponent<LevelRewardManager>();
    rewards.Configure({.bottlePreview = bottlePreview, .chests = std::move(chests)});

    // Beyond the stages the previews stand at, so the row's cameras see only their own balls.
    const auto& previews = engine::AssetDatabase::Get<PreviewLook>(PreviewLook::kAssetName);
    engine::SceneObject& rewardRow = engine::SceneObject::Create("Reward Balls", &root.GetTransform());
    // Slots 0 to 2 are taken by the buy, new-tier and bottle previews, so 3 is the next free one.
    rewardRow.GetTransform().SetPosition(previews.StagePosition(3));
    auto& rewardView = rewardRow.AddComponent<RewardBallsView>();
    // The pictures are square, and the cast drops any fraction: 120.7 gives 120. The row's step is
    // the distance between two neighbouring stages, so it follows the preview asset's spacing.
    rewardView.Configure({.previewTemplate = engine::PrefabRegistry::Find(PreviewTemplates::kBallPreviewName),
                          .size = {static_cast<int>(run.winWindow.ballPictureSize),
                                   static_cast<int>(run.winWindow.ballPictureSize)},
                          .step = previews.StagePosition(1).x - previews.StagePosition(0).x});

    root.AddComponent<EndLevelHandler>().Configure(
        {.winWindow = Window(RunWindowTemplates::kWinWindow),
         .winWindowWithBottle = Window(RunWindowTemplates::kWinWindowWithBottle),
         .loseWindow = Window(RunWindowTemplates::kLoseWindow),
         .delay = run.endDelay});
    // Comes after the components it refers to, which must all exist by now.
    root.AddComponent<LevelInstaller>().Configure({.cameraController = cameraController,
                                                   .ballsSpawner = manager,
                                                   .rewardManager = rewards,
                                                   .rewardBallsView = rewardView});
    root.AddComponent<Gearbox::UserInterfaceManager::OpenWindowOnCreate>().Configure(
        {.window = Window(RunWindowTemplates::kStartWindow)});
}
