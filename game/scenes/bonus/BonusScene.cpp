/*
 * Assembles the bonus level from its config asset, the player's save and shared templates. Build
 * adds the installers first, then the light, camera, ground and bottles, and last the parts that
 * play the level. The launcher comes before the interface because the aiming hint needs it, and
 * the final installer ties launcher, ground, rewards and ball preview together. The save's
 * BonusIndex picks the field of bottles and the name in the title, while the level number decides
 * how far the bottles are raised.
 */
#include "game/scenes/bonus/BonusScene.h"

#include <string>

#include "Gearbox/UserInterfaceManager/WindowData.h"
#include "Gearbox/UserInterfaceManager/WindowsManagerInstaller.h"
#include "Gearbox/WorldUI/WorldUIInstaller.h"
#include "Gearbox/WorldUI/WorldUIRenderer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "engine/parts/PrimitivePart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bonus/BallsCountViewOnBonusLevel.h"
#include "game/bonus/BonusAimHint.h"
#include "game/bonus/BonusLevelBallPreview.h"
#include "game/bonus/BonusLevelInstaller.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/bonus/EndBonusLevelHandler.h"
#include "game/bonus/InputHandler.h"
#include "game/catalogues/BallsContainer.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/run/DestructibleObject.h"
#include "game/run/Ground.h"
#include "game/run/LevelRewardManager.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SceneLook.h"
#include "game/scenes/bonus/BonusSceneConfig.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/game/GameSceneEffects.h"
#include "game/scenes/game/GameSceneHud.h"
#include "game/scenes/game/GameSceneMenuButton.h"
#include "game/scenes/game/GameSceneTutorial.h"
#include "game/scenes/game/GameTrack.h"
#include "game/scenes/templates/TemplateParts.h"
#include "game/scenes/templates/floatingtext/FloatingTextTemplates.h"
#include "game/scenes/templates/preview/PreviewTemplates.h"
#include "game/scenes/templates/windows/RunWindowTemplates.h"

using engine::PrimitivePart;
using engine::PrimitiveType;
using engine::Shading;
using engine::Vec3;
using Gearbox::UserInterfaceManager::WindowData;
using Gearbox::UserInterfaceManager::WindowsManagerInstaller;

namespace {

// Creates the main camera from the config's pose and lens. Its background takes the sky's colour,
// so whatever no object covers looks like sky.
void BuildCamera(engine::Scene& scene, const BonusSceneConfig& config) {
    const auto& c = config.GetCamera();
    engine::SceneObject& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.GetTransform().SetPosition(c.pose.position);
    object.GetTransform().SetEulerAngles(c.pose.eulerAngles);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.backgroundColor = config.GetSky().color;
    camera.fieldOfView = c.fieldOfView;
    // Shares the layout's narrowest aspect with the rest of the game instead of taking it from the
    // bonus config.
    camera.narrowestAspect = GameScenes::NarrowestLayoutAspect;
    camera.nearClipPlane = c.nearClip;
    camera.farClipPlane = c.farClip;
    // The ball's preview stage draws into its own picture only.
    camera.cullingMask = ~engine::LayerMask::GetMask("Preview").value;
}

// A broad slab whose top face is the ground's centre height; a rim of another colour frames the surface.
Ground& BuildGround(engine::Scene& scene, const BonusSceneConfig& config) {
    const auto& g = config.GetGround();
    const auto& field = config.GetField();
    engine::SceneObject& meadow = scene.CreateObject("Field");
    // The meadow lies a full slab thickness under the ground's top, level with the slab's
    // underside, so the ground stands out of it as a raised platform.
    meadow.GetTransform().SetPosition({g.center.x, g.center.y - g.thickness, g.center.z});
    // The built-in plane is 10 units wide.
    PrimitivePart::Add(meadow.GetTransform(), {.name = "Meadow",
                                               .type = PrimitiveType::Plane,
                                               .shading = Shading::Flat,
                                               .color = field.color,
                                               .scale = {field.size / 10.0f, 1, field.size / 10.0f}});

    engine::SceneObject& object = scene.CreateObject("Ground");
    object.GetTransform().SetPosition(g.center);
    // The layer is fixed here, but the launcher's ground mask is made from the config's
    // _groundLayers; that list must name this layer for the launcher's rays to meet the ground.
    TemplateParts::PutOnLayer(object, GameTrack::kGroundLayer);
    auto& collider = object.AddComponent<engine::BoxCollider>();
    collider.SetSize({g.size.x, g.thickness, g.size.y});
    // Shifted down by half the thickness so that the top face is at the object's own height.
    // Bottles are placed at that same height and so stand on the collider.
    collider.SetCenter({0, -g.thickness * 0.5f, 0});
    // Drawn slightly lower than the collider: its top ends 0.02 under the collider's face and its
    // bottom is flush with it. The gap keeps the rim from flickering against the surface quad
    // above.
    PrimitivePart::Add(object.GetTransform(), {.name = "Rim",
                                               .type = PrimitiveType::Box,
                                               .shading = Shading::Flat,
                                               .color = g.edgeColor,
                                               .position = {0, -g.thickness * 0.5f - 0.01f, 0},
                                               .scale = {g.size.x, g.thickness - 0.02f, g.size.y}});
    // A quad turned 90 degrees about X lies flat, so its Y scale runs along Z. It is smaller by
    // one edge width on each side, which leaves the rim's colour showing as a frame: a ground 10
    // wide with edges of 0.5 gets a surface 9 wide.
    PrimitivePart::Add(object.GetTransform(),
                       {.name = "Surface",
                        .type = PrimitiveType::Quad,
                        .shading = Shading::Flat,
                        .color = g.color,
                        .position = {0, 0.001f, 0},
                        .eulerAngles = {90, 0, 0},
                        .scale = {g.size.x - 2 * g.edgeWidth, g.size.y - 2 * g.edgeWidth, 1}});
    return object.AddComponent<Ground>();
}

// Draws a flat stripe across the ground at the Z where balls are launched, as wide as the surface
// between the rims.
void BuildStartLine(engine::Scene& scene, const BonusSceneConfig& config) {
    const auto& g = config.GetGround();
    // A width of zero is a valid setting and means no line is drawn.
    if (g.startLineWidth <= 0) return;
    engine::SceneObject& line = scene.CreateObject("Start Line");
    // The height of 0.002 is just over the surface quad's 0.001, so the stripe shows on top of it
    // without flickering.
    line.GetTransform().SetPosition({g.center.x, g.center.y + 0.002f, config.GetLaunch().spawnPoint.z});
    PrimitivePart::Add(line.GetTransform(), {.name = "Stripe",
                                             .type = PrimitiveType::Quad,
                                             .shading = Shading::Flat,
                                             .color = g.startLineColor,
                                             .eulerAngles = {90, 0, 0},
                                             .scale = {g.size.x - 2 * g.edgeWidth, g.startLineWidth, 1}});
}

// Fills the field row by row. Each row's template is first looked up at its raised level, then its
// bottles are spread evenly and set to initialise themselves. A bad row or bottle is logged and
// skipped, so the rest of the field still appears.
void BuildBottles(engine::Scene& scene, const BonusSceneConfig& config) {
    engine::SceneObject& parent = scene.CreateObject("Bottles");
    const float y = config.GetGround().center.y;
    const float centreX = config.GetLaunch().spawnPoint.x;
    const int raise = config.BottleRaise(GameSaver::Save().LevelProgress.LevelNumber());
    // The count of catalogued bottles is the highest level a raise may reach.
    const int lastLevel =
        engine::AssetDatabase::Get<DestructibleObjectsConfig>("DestructibleObjectsConfig").BottlesCount();
    // FieldFor returns a new Field by value. Looping directly over its rows member keeps that
    // whole temporary alive until the loop ends; a getter returning a reference to the rows would
    // leave the loop with a dangling one.
    for (const auto& row : config.FieldFor(GameSaver::Save().LevelProgress.BonusIndex).rows) {
        const engine::Prefab* prefab = row.objectTemplate.Get();
        // The row's family at its raised level; a missing raised template keeps the row's own.
        const std::string raised =
            BonusSceneConfig::RaisedTemplate(row.objectTemplate.name, raise, lastLevel);
        if (const engine::Prefab* higher = engine::PrefabRegistry::Find(raised)) prefab = higher;
        // Reached with null when neither the raised name nor the row's own template is registered.
        if (!prefab) {
            engine::Log::Error("BonusScene: the template \"" + row.objectTemplate.name +
                               "\" is not registered");
            continue;
        }
        for (int i = 0; i < row.count; ++i) {
            // Centres the row on the launch point's X plus the row's offset. With a spacing of 2,
            // five bottles stand at -4, -2, 0, 2 and 4 and four at -3, -1, 1 and 3, so rows of
            // five and four are staggered. A single bottle gets 0.
            const float x = centreX + row.offsetX +
                            (static_cast<float>(i) - static_cast<float>(row.count - 1) * 0.5f) * row.spacing;
            auto* object = engine::Instantiator::Instantiate<DestructibleObject>(
                *prefab, Vec3(x, y, row.z), engine::Quat(1, 0, 0, 0), &parent.GetTransform());
            if (!object) {
                engine::Log::Error("BonusScene: the template \"" + row.objectTemplate.name +
                                   "\" has no DestructibleObject on its root");
                continue;
            }
            // Placed by hand rather than by a line generator: each sets itself up from its own level.
            DestructibleObject::Config placed = object->GetConfig();
            // The object's config was copied out first, so what the template set is kept and this
            // flag is the one change.
            placed.initOnFirstFrame = true;
            object->Configure(placed);
        }
    }
}

// Creates the collider the finger is traced against, the point balls start from, and the manager
// with its aiming line as a child. The manager is returned because the interface and the scene's
// installer both need a reference to it.
BonusLevelManager& BuildLauncher(engine::Scene& scene, const BonusSceneConfig& config) {
    const auto& launch = config.GetLaunch();
    const auto& aim = config.GetAimLine();

    engine::SceneObject& surface = scene.CreateObject("Drag Surface");
    // An object has one layer, so the surface takes the first of the drag layers. This needs a
    // list that is not empty; Launch::Read reports an empty one.
    TemplateParts::PutOnLayer(surface, launch.dragLayers.front());
    surface.GetTransform().SetPosition(launch.dragSurfaceCenter);
    // A thin sheet is enough, as it serves only as something for the drag rays to hit; nothing is
    // drawn for it.
    surface.AddComponent<engine::BoxCollider>().SetSize(
        {launch.dragSurfaceSize.x, 0.02f, launch.dragSurfaceSize.y});

    engine::SceneObject& spawn = scene.CreateObject("Launch Point");
    spawn.GetTransform().SetPosition(launch.spawnPoint);

    engine::SceneObject& object = scene.CreateObject("Bonus Level Manager");
    // The manager stands at the launch point's X and height but has a Z of its own. OnLoaded in
    // the config checks that this Z plus the line's end offset lies beyond the launch point.
    object.GetTransform().SetPosition({launch.spawnPoint.x, launch.spawnPoint.y, aim.launcherZ});
    engine::SceneObject& lineObject = engine::SceneObject::Create("Aiming Line", &object.GetTransform());
    auto& line = lineObject.AddComponent<engine::LineRenderer>();
    // The material is plain unlit white, so the start and end colours set below appear unchanged
    // by the scene's light.
    line.SetSharedMaterial(engine::Material::Unlit(engine::Color::White(), "Aiming Line"));
    line.startWidth = aim.width;
    line.endWidth = aim.width;
    line.startColor = aim.startColor;
    line.endColor = aim.endColor;
    // Off from the start, so no line shows before there is an aim to draw.
    line.SetEnabled(false);

    auto& manager = object.AddComponent<BonusLevelManager>();
    // The two masks keep the rays apart: one is for meeting the drag surface under the finger, the
    // other for meeting the ground.
    manager.Configure({.groundMask = launch.GroundMask(),
                       .line = line,
                       .pointsCount = aim.pointsCount,
                       .endLineOffset = aim.endLineOffset,
                       .yOffset = aim.yOffset,
                       .dragMask = launch.DragMask(),
                       .spawnPoint = spawn.GetTransform(),
                       .minMaxX = launch.minMaxX,
                       .attemptsCount = launch.attemptsCount});
    return manager;
}

// Makes a strip as wide as the canvas, hung from its top edge. The distance is to the strip's
// centre, not its upper side: top 200 with height 80 covers 160 to 240 below the edge.
engine::ui::RectTransform& TopLine(engine::Transform& canvas, const std::string& name, float top,
                                   float height) {
    auto& rect = engine::ui::RectTransform::Create(name, &canvas);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0, height});
    rect.SetAnchoredPosition({0, -top});
    return rect;
}

// Builds the canvas for world coins and the one for the interface. On the second, the order of
// creation matters, since later children are drawn over earlier ones and get touches first: the
// touch surface goes at the bottom, the hint and the hand at the top.
void BuildInterface(engine::Scene& scene, const BonusSceneConfig& config, BonusLevelManager& launcher) {
    // The floating coins of broken bottles are drawn on this canvas, under the interface.
    engine::SceneObject& world = scene.CreateObject("World Interface");
    world.AddComponent<engine::ui::RectTransform>();
    world.AddComponent<engine::ui::Canvas>();
    world.AddComponent<Gearbox::WorldUI::WorldUIRenderer>().Configure(
        {.id = FloatingTextTemplates::kRendererId});

    engine::SceneObject& canvas = scene.CreateObject("Interface");
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>();

    // The whole screen takes touches; only those that reach the drag surface aim. Built first, so the
    // switches drawn over it still take their own presses.
    auto& touch = engine::ui::RectTransform::Create("Touch Surface", &canvas.GetTransform());
    touch.SetAnchors({0, 0}, {1, 1});
    touch.SetSizeDelta({0, 0});
    // Fully transparent but still a raycast target. Without an image here the touches would have
    // nothing to land on and InputHandler would not receive them.
    touch.GetObject().AddComponent<engine::ui::Image>().SetColor({1, 1, 1, 0});
    touch.GetObject().AddComponent<InputHandler>();
    GameSceneHud::Build(canvas.GetTransform(), config.GetHud());
    // The way out of a bonus level, where the game scene has it.
    GameSceneMenuButton::Build(canvas.GetTransform());

    const auto& title = config.GetTitle();
    // The strip is 1.6 times the font size, which leaves room above and below the letters.
    auto& titleRect = TopLine(canvas.GetTransform(), "Title", title.top, title.fontSize * 1.6f);
    auto& titleText = titleRect.GetObject().AddComponent<engine::ui::Text>();
    titleText.fontSize = title.fontSize;
    titleText.SetColor(title.color);
    titleText.SetRaycastTarget(false);
    // The field's name, so that a new layout is seen as one.
    std::string shown = title.text;
    // Only the first {0} is replaced, and a title without one is shown as written. The name comes
    // from the same BonusIndex as the rows in BuildBottles, so the two must keep using the same
    // value to match.
    if (const std::size_t at = shown.find("{0}"); at != std::string::npos)
        shown.replace(at, 3, config.FieldFor(GameSaver::Save().LevelProgress.BonusIndex).name);
    titleText.SetText(shown);

    const auto& counter = config.GetCounter();
    auto& row = TopLine(canvas.GetTransform(), "Balls Count", counter.top, counter.iconSize);
    // Icon and number share the row's centre as their meeting point: the icon's pivot is on its
    // right side and the text's on its left, so one extends left and the other right. A longer
    // number therefore never pushes into the icon.
    auto& iconRect = engine::ui::RectTransform::Create("Icon", &row.GetTransform());
    iconRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    iconRect.SetPivot({1, 0.5f});
    iconRect.SetSizeDelta({counter.iconSize, counter.iconSize});
    iconRect.SetAnchoredPosition({0, 0});
    auto& icon = iconRect.GetObject().AddComponent<engine::ui::RawImage>();
    icon.SetRaycastTarget(false);
    auto& textRect = engine::ui::RectTransform::Create("Count", &row.GetTransform());
    textRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    textRect.SetPivot({0, 0.5f});
    // Four font sizes wide, so the box grows along with the digits.
    textRect.SetSizeDelta({counter.fontSize * 4, counter.iconSize});
    textRect.SetAnchoredPosition({0, 0});
    auto& text = textRect.GetObject().AddComponent<engine::ui::Text>();
    text.fontSize = counter.fontSize;
    text.alignment = engine::ui::TextAnchor::MiddleLeft;
    text.SetColor(counter.color);
    text.SetRaycastTarget(false);
    // The view gets the icon as well as the text's format, since the picture is not set here.
    textRect.GetObject().AddComponent<BallsCountViewOnBonusLevel>().Configure(
        {.icon = icon, .format = counter.text});

    // Last, so the hand and its hint lie over everything else; neither takes a touch.
    const auto& hint = config.GetAimHint();
    // Anchored to the bottom edge, so the hint keeps its distance from there on screens of any
    // height. The distance runs up to the text's centre.
    auto& hintRect = engine::ui::RectTransform::Create("Aim Hint", &canvas.GetTransform());
    hintRect.SetAnchors({0, 0}, {1, 0});
    hintRect.SetPivot({0.5f, 0.5f});
    hintRect.SetSizeDelta({0, hint.fontSize * 1.6f});
    hintRect.SetAnchoredPosition({0, hint.bottom});
    auto& hintText = hintRect.GetObject().AddComponent<engine::ui::Text>();
    hintText.fontSize = hint.fontSize;
    hintText.SetColor(hint.color);
    hintText.outline = hint.outline;
    hintText.SetRaycastTarget(false);
    hintText.SetText(hint.text);
    // The hand's look is taken from the game scene's asset, not the bonus config, so tuning the
    // tutorial there changes the hand here as well.
    const auto& tutorial =
        engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName).GetTutorial();
    HandPointer& hand = GameSceneTutorial::BuildHand(canvas.GetTransform(), tutorial);
    // Sits on the canvas rather than on the hint, so hiding the hint's object does not stop the
    // component that controls it.
    canvas.AddComponent<BonusAimHint>().Configure(
        {.launcher = launcher, .hand = hand, .hint = hintRect.GetObject()});
}

} // namespace

void BonusScene::Register() {
    engine::SceneRegistry::Register(GameScenes::Bonus, Build);
}

// Each builder that makes something needed later returns a reference to it, and these references
// set the order below: ground and launcher must exist before the interface and the installer at
// the end.
void BonusScene::Build(engine::Scene& scene) {
    scene.AddInstaller(engine::AssetDatabase::Get<BallsContainer>("BallsContainer"));
    scene.AddInstaller(engine::AssetDatabase::Get<LevelsContainer>("LevelsContainer"));
    scene.AddInstaller(engine::AssetDatabase::Get<DestructibleObjectsConfig>("DestructibleObjectsConfig"));
    scene.AddInstaller(engine::AssetDatabase::Get<WindowsManagerInstaller>("WindowsManagerInstaller"));
    scene.AddInstaller(engine::AssetDatabase::Get<Gearbox::WorldUI::WorldUIInstaller>("WorldUIInstaller"));
    // The object pool of the bottles' splashes and floating coins.
    GameSceneEffects::Build(scene);

    const auto& config = engine::AssetDatabase::Get<BonusSceneConfig>(BonusSceneConfig::kAssetName);
    SceneLook::Build(scene, config.GetSky(), config.GetSun());
    BuildCamera(scene, config);
    Ground& ground = BuildGround(scene, config);
    BuildStartLine(scene, config);
    BuildBottles(scene, config);
    BonusLevelManager& manager = BuildLauncher(scene, config);
    BuildInterface(scene, config, manager);

    // No chests in this scene: the rewards are the coins of the broken bottles.
    engine::SceneObject& end = scene.CreateObject("End Of Level");
    // Held as a reference because the installer below has to be given this same manager.
    auto& rewards = end.AddComponent<LevelRewardManager>();
    // Only the window's data is passed here, as a pointer to the shared asset, together with the
    // pause set in the config.
    end.AddComponent<EndBonusLevelHandler>().Configure(
        {.winWindow = &engine::AssetDatabase::Get<WindowData>(RunWindowTemplates::kWinWindow),
         .delay = config.GetEnd().delay});

    engine::SceneObject& previews = scene.CreateObject("Previews");
    BonusLevelBallPreview& preview = PreviewTemplates::PlaceBonusBallPreview(previews.GetTransform(), 0);
    // Comes last, as it needs all four parts to exist. It is placed on the launcher's own object.
    manager.GetObject().AddComponent<BonusLevelInstaller>().Configure(
        {.ballsManager = manager, .ground = ground, .rewardManager = rewards, .ballPreview = preview});
}
