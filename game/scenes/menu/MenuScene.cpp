/*
 * Assembles the menu scene's object tree in code, with its tuned values taken from
 * MenuSceneConfig. Register files Build under the menu's key, and Build adds two installer assets,
 * loads the config and runs three steps on the scene: light and camera, the two bottle preview
 * stages, then the canvas. The steps share nothing but the scene and the ids and names in
 * MenuTemplates: the stages are published under two of its preview ids, and the bottle and dot
 * prefabs are looked up by two of its names. Those templates therefore have to be registered
 * before the scene is built.
 */
#include "game/scenes/menu/MenuScene.h"

#include <string>

#include "Gearbox/UserInterfaceManager/FitInSafeArea.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Prefab.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/menu/MenuWindow.h"
#include "game/menu/PlayButton.h"
#include "game/navigation/LevelView.h"
#include "game/previews/BottlePreview.h"
#include "game/previews/PreviewsInstaller.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/menu/MenuSceneConfig.h"
#include "game/scenes/menu/TextButton.h"
#include "game/scenes/templates/menu/MenuTemplates.h"
#include "game/scenes/templates/preview/PreviewTemplates.h"
#include "game/services/sounds/UIClickButton.h"

namespace {

void BuildLook(engine::Scene& scene, const MenuSceneConfig::Look& look) {
    // Ambient light is a setting of the whole scene, so it goes to the render settings service and
    // not to an object.
    scene.Service<engine::RenderSettings>().ambientLight = look.ambientLight;
    engine::SceneObject& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles(look.sunEulerAngles);
    auto& light = sun.AddComponent<engine::Light>();
    light.color = look.sunColor;
    light.intensity = look.sunIntensity;

    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    auto& c = camera.AddComponent<engine::Camera>();
    c.backgroundColor = look.sky;
    // Inverting the mask clears the Preview bit and sets every other one, so a layer added later
    // is drawn by this camera without a change here.
    c.narrowestAspect = GameScenes::NarrowestLayoutAspect;
    // The bottle stages draw into their own pictures only.
    c.cullingMask = ~engine::LayerMask::GetMask("Preview").value;
}

// Makes a label as wide as its parent, hung from the top edge. With the pivot in the middle,
// look.top measures down to the label's centre, and it is negated because y grows upwards. The
// default title has font size 120 and top 330, so its box is 192 high and spans 234 to 426 below
// the edge. The text is left empty for the caller to fill.
engine::ui::Text& TopLabel(engine::Transform& canvas, const char* name, const MenuSceneConfig::Label& look) {
    auto& rect = engine::ui::RectTransform::Create(name, &canvas);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0, look.fontSize * 1.6f});
    rect.SetAnchoredPosition({0, -look.top});
    auto& text = rect.GetObject().AddComponent<engine::ui::Text>();
    text.fontSize = look.fontSize;
    text.SetColor(look.color);
    // The box spans the full width, so it must not take part in raycasts or it would catch presses
    // meant for what lies under it.
    text.SetRaycastTarget(false);
    return text;
}

// The two pictures every bottle of the row chooses between: the current level's and any other level's.
void BuildPreviews(engine::Scene& scene, const MenuSceneConfig::Bottle& look) {
    engine::SceneObject& previews = scene.CreateObject("Previews");
    auto stage = [&](int slot, int level) -> BottlePreview& {
        BottlePreview& preview = PreviewTemplates::PlaceBottlePreview(previews.GetTransform(), slot);
        // The config is read, changed in one field and handed back whole, so the settings the
        // template gave the preview survive.
        BottlePreview::Config config = preview.GetConfig();
        config.showLevelOnCreate = level;
        preview.Configure(config);
        return preview;
    };
    BottlePreview& chosen = stage(0, look.chosenModelLevel);
    BottlePreview& other = stage(1, look.otherModelLevel);
    // The ids are the contract here: whoever wants a picture asks by id, so swapping the two
    // entries would swap the chosen and the other bottle's look.
    previews.AddComponent<PreviewsInstaller>().Configure(
        {.bottlePreviews = {{MenuTemplates::kChosenBottlePreviewId, chosen},
                            {MenuTemplates::kBottlePreviewId, other}}});
}

void BuildInterface(engine::Scene& scene, const MenuSceneConfig& config) {
    engine::SceneObject& canvas = scene.CreateObject("Interface");
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>();
    // Laid out as on a tall phone and scaled down where the screen is shorter (a landscape window).
    auto& safe = engine::ui::RectTransform::Create("Safe Area", &canvas.GetTransform());
    safe.GetObject().AddComponent<Gearbox::UserInterfaceManager::FitInSafeArea>().Configure(
        {.contentSize = config.LayoutSize(), .margin = 0, .cover = true});
    // Everything below hangs under the safe area and not directly under the canvas, so the whole
    // column is scaled and moved as one.
    engine::Transform& root = safe.GetTransform();
    TopLabel(root, "Title", config.GetTitle()).SetText(config.GetTitle().text);
    // No text is set here, unlike the title: the configured string is a pattern, "Level {0}" by
    // default, and LevelView receives it with the placeholder still in.
    TopLabel(root, "Level Label", config.GetLevelLabel())
        .GetObject()
        .AddComponent<LevelView>()
        .Configure({.str = config.GetLevelLabel().text});

    const MenuSceneConfig::Button& playLook = config.GetPlayButton();
    // Anchored to the middle of the bottom edge, so the offset counts upwards from there: the
    // default 330 with a height of 190 puts the button between 235 and 425.
    engine::SceneObject& play = TextButton::Build(root, "Play Button", playLook, {0.5f, 0}, playLook.offset);
    play.AddComponent<UIClickButton>().Configure({.place = SoundPlace::Play});
    // Kept in a variable because MenuWindow takes it at the end, which is why Play is built before
    // the window.
    auto& playButton = play.AddComponent<PlayButton>();
    playButton.Configure({.delay = config.PlayDelay()});

    const MenuSceneConfig::Row& row = config.GetRow();
    auto& window = engine::ui::RectTransform::Create("Menu Window", &root);
    window.SetAnchors({0, 0}, {1, 1});
    window.SetSizeDelta({0, 0});
    auto& bottles = engine::ui::RectTransform::Create("Bottles", &window.GetTransform());
    // A strip across the full width at mid-height, as tall as the big bottle so the current one
    // fits. With the defaults, y 60 and height 390, it reaches from 135 below the middle to 255
    // above it.
    bottles.SetAnchors({0, 0.5f}, {1, 0.5f});
    bottles.SetPivot({0.5f, 0.5f});
    bottles.SetSizeDelta({0, config.GetBottle().bigSize.y});
    bottles.SetAnchoredPosition({0, row.y});
    auto& layout = bottles.GetObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.spacing = row.spacing;
    layout.childAlignment = engine::ui::TextAnchor::MiddleCenter;
    // Forced expansion would share the spare width out among the elements, and the gaps would no
    // longer be row.spacing.
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    // The row is still empty at this point; MenuWindow gets it as the parent, together with the
    // two prefabs and the counts to fill it with.
    window.GetObject().AddComponent<MenuWindow>().Configure(
        {.parent = bottles.GetTransform(),
         .bottleTemplate = engine::PrefabRegistry::Find(MenuTemplates::kBottleName),
         .dotTemplate = engine::PrefabRegistry::Find(MenuTemplates::kDotName),
         .bottlesCount = row.bottlesCount,
         .dotsCount = row.dotsCount,
         .playButton = playButton});
}

} // namespace

void MenuScene::Register() {
    engine::SceneRegistry::Register(GameScenes::Menu, Build);
}

void MenuScene::Build(engine::Scene& scene) {
    scene.AddInstaller(engine::AssetDatabase::Get<LevelsContainer>("LevelsContainer"));
    scene.AddInstaller(engine::AssetDatabase::Get<DestructibleObjectsConfig>("DestructibleObjectsConfig"));
    const auto& config = engine::AssetDatabase::Get<MenuSceneConfig>(MenuSceneConfig::kAssetName);
    BuildLook(scene, config.GetLook());
    BuildPreviews(scene, config.GetBottle());
    BuildInterface(scene, config);
}
