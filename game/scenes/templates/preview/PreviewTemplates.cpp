/*
 * Builds small stages, each with a camera and a spawn point, and places them in a scene for the
 * preview components. Register stores a builder under each name, and a Place call finds it by that
 * name, instantiates it and moves it to its slot, so Register has to run first. Framing comes from
 * the copy taken at registration, whereas the slot's position is read from the asset at each
 * placement.
 */
#include "game/scenes/templates/preview/PreviewTemplates.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "game/bonus/BonusLevelBallPreview.h"
#include "game/previews/BallPreview.h"
#include "game/previews/BottlePreview.h"
#include "game/scenes/templates/TemplateParts.h"
#include "game/scenes/templates/preview/PreviewLook.h"

namespace {

// Names both the layer the stage's objects are put on and the one its camera draws, so the two
// can't drift apart.
constexpr const char* kLayer = "Preview";

// What a preview component needs from a finished stage. The pointers own nothing: both objects are
// children of the stage's root.
struct Stage {
    engine::Camera* camera = nullptr;
    engine::Transform* spawnPoint = nullptr;
};

Stage BuildStage(engine::SceneObject& root, const PreviewLook::Stage& look) {
    TemplateParts::PutOnLayer(root, kLayer);
    engine::SceneObject& spawn = engine::SceneObject::Create("Spawn Point", &root.GetTransform());
    TemplateParts::PutOnLayer(spawn, kLayer);
    engine::SceneObject& cameraObject = engine::SceneObject::Create("Camera", &root.GetTransform());
    TemplateParts::PutOnLayer(cameraObject, kLayer);
    // Position and rotation are local, so the framing holds wherever Place moves the root. The
    // ball's default offset (0, 0.4, -3.4) with a target of zero looks along (0, -0.4, 3.4),
    // forward and slightly down.
    cameraObject.GetTransform().SetLocalPositionAndRotation(
        look.cameraOffset, engine::math::LookRotation(look.lookAt - look.cameraOffset));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = look.fieldOfView;
    // PreviewLook demands a _farClip above this same value; change the two together.
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = look.farClip;
    camera.backgroundColor = look.background;
    camera.cullingMask = engine::LayerMask::GetMask(kLayer).value;
    // Off until its preview gives it a texture: a camera without one draws over the screen.
    camera.SetEnabled(false);
    return {&camera, &spawn.GetTransform()};
}

// `T` has to be the component that the builder registered under `name` adds to the root, since it
// is looked up there.
template <class T>
T& Place(const char* name, engine::Transform& parent, int slot) {
    const engine::Prefab* prefab = engine::PrefabRegistry::Find(name);
    // Registered at start-up with every template: missing, it is a programming error.
    if (!prefab) throw std::logic_error(std::string("the template ") + name + " is not registered");
    engine::SceneObject& stage = engine::Instantiator::Instantiate(*prefab, &parent);
    // Sets the world position, so the slot holds whatever the parent's place. Two stages given the
    // same slot would stand inside each other.
    stage.GetTransform().SetPosition(
        engine::AssetDatabase::Get<PreviewLook>(PreviewLook::kAssetName).StagePosition(slot));
    return *stage.GetComponent<T>();
}

// The two ball stages differ only in their component; `T` has to accept both Configure calls, the
// one for the stage's objects and the one for the picture's size.
template <class T>
void RegisterBallStage(const char* name, const std::shared_ptr<const PreviewLook>& look) {
    engine::PrefabRegistry::Register(name, [look](engine::SceneObject& root) {
        const PreviewLook::Stage& s = look->Ball();
        const Stage stage = BuildStage(root, s);
        auto& preview = root.AddComponent<T>();
        preview.Configure({.camera = stage.camera, .spawnPoint = stage.spawnPoint});
        preview.Configure({.size = {s.width, s.height}});
    });
}

} // namespace

void PreviewTemplates::Register() {
    // A copy: the builders outlive any reload or clearing of the asset cache.
    auto look =
        std::make_shared<const PreviewLook>(engine::AssetDatabase::Get<PreviewLook>(PreviewLook::kAssetName));
    RegisterBallStage<BallPreview>(kBallPreviewName, look);
    RegisterBallStage<BonusLevelBallPreview>(kBonusBallPreviewName, look);
    // Same steps as a ball stage, but framed by the bottle's settings.
    engine::PrefabRegistry::Register(kBottlePreviewName, [look](engine::SceneObject& root) {
        const PreviewLook::Stage& s = look->Bottle();
        const Stage stage = BuildStage(root, s);
        auto& preview = root.AddComponent<BottlePreview>();
        preview.Configure({.camera = stage.camera, .spawnPoint = stage.spawnPoint});
        preview.Configure({.size = {s.width, s.height}});
    });
}

BallPreview& PreviewTemplates::PlaceBallPreview(engine::Transform& parent, int slot) {
    return Place<BallPreview>(kBallPreviewName, parent, slot);
}

BonusLevelBallPreview& PreviewTemplates::PlaceBonusBallPreview(engine::Transform& parent, int slot) {
    return Place<BonusLevelBallPreview>(kBonusBallPreviewName, parent, slot);
}

BottlePreview& PreviewTemplates::PlaceBottlePreview(engine::Transform& parent, int slot) {
    return Place<BottlePreview>(kBottlePreviewName, parent, slot);
}
