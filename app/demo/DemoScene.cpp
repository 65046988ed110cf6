/*
 * Builds a scene entirely in code. Register files Build under kPath in the scene registry, and
 * Build fills the Scene it is handed: fog and ambient light first, then camera and sun, then the
 * solid shapes through Primitive, and last the objects that move or react. Order matters towards
 * the end: the box must exist before its animator is added, and the particle system and audio
 * source before the click component is given their addresses, which in turn must exist before the
 * label can count its clicks.
 */
#include "app/demo/DemoScene.h"

#include "app/demo/DemoClickBurst.h"
#include "app/demo/DemoLabel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace demo {

namespace {

// Gives the object and its material the same name. The returned reference lets a caller add
// further components, as Build does for the spinning box.
SceneObject& Primitive(Scene& scene, const char* name, PrimitiveType type, Shading shading, Vec3 position,
                       Vec3 scale, unsigned color) {
    SceneObject& o = scene.CreateObject(name);
    o.GetTransform().SetPosition(position);
    o.GetTransform().SetLocalScale(scale);
    o.AddComponent<MeshRenderer>(type, shading, Material::Lit(Color::FromHex(color), name));
    return o;
}

void Build(Scene& scene) {
    RenderSettings& look = scene.Service<RenderSettings>();
    look.ambientLight = Color(0.42f, 0.45f, 0.52f);
    look.fog = true;
    // Kept equal to the camera's background colour below, so that distant shapes fade into the
    // backdrop. Change both together, or fogged objects stand out as silhouettes.
    look.fogColor = Color::FromHex(0xCFEAFB);
    look.fogStartDistance = 14.0f;
    look.fogEndDistance = 45.0f;

    SceneObject& camObj = scene.CreateObject("Main Camera");
    camObj.SetTag("MainCamera");
    camObj.GetTransform().SetPosition({0, 4, -8});
    camObj.GetTransform().LookAt({0, 1.2f, 4});
    Camera& cam = camObj.AddComponent<Camera>();
    cam.backgroundColor = Color::FromHex(0xCFEAFB);
    cam.fieldOfView = 55.0f;
    cam.farClipPlane = 200.0f;

    SceneObject& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<Light>().intensity = 0.85f;

    Primitive(scene, "Ground", PrimitiveType::Plane, Shading::Smooth, {0, 0, 10}, {3, 1, 6}, 0xA8E6A1);
    Primitive(scene, "Hero Sphere", PrimitiveType::Sphere, Shading::Smooth, {0, 1, 1}, {2, 2, 2}, 0xEF476F);
    SceneObject& box = Primitive(scene, "Spinning Box", PrimitiveType::Box, Shading::Flat, {-2.6f, 0.6f, 2},
                                 {1.2f, 1.2f, 1.2f}, 0x118AB2);
    Primitive(scene, "Cylinder", PrimitiveType::Cylinder, Shading::Smooth, {2.6f, 0.8f, 2}, {1, 0.8f, 1},
              0xFFD166);
    Primitive(scene, "Capsule", PrimitiveType::Capsule, Shading::Smooth, {-1.6f, 0.8f, 6}, {0.8f, 0.8f, 0.8f},
              0x9B5DE5);
    Primitive(scene, "Cone", PrimitiveType::Cone, Shading::Flat, {1.8f, 0.75f, 6}, {1.5f, 1.5f, 1.5f},
              0xF78C6B);
    Primitive(scene, "Faceted Sphere", PrimitiveType::Sphere, Shading::Flat, {0, 0.9f, 11},
              {1.8f, 1.8f, 1.8f}, 0x06D6A0);
    // The row runs from x -3, z 20 to x 3, z 40. Seen from the camera at z -8 that is 28 to 48
    // units ahead, so the bottles sink step by step into the fog and the last lies beyond its end
    // at 45.
    for (int i = 0; i < 6; ++i)
        Primitive(scene, "Far Bottle", PrimitiveType::Cylinder, Shading::Flat,
                  {-3.0f + 1.2f * static_cast<float>(i), 0.6f, 20.0f + 4.0f * static_cast<float>(i)},
                  {0.5f, 0.6f, 0.5f}, 0x73C2FB);

    // The box spins and bobs through an animator, the same path the game's splash effects take.
    auto spin = std::make_shared<AnimationClip>("Spin", 4.0f, true);
    // A turn of 360 degrees ends in the pose it began with, so the clip repeats without a jump.
    spin->AddCurve({"",
                    AnimationClip::Property::LocalEulerAngles,
                    "",
                    {{0, Vec4(0, 0, 0, 0)}, {4, Vec4(0, 360, 0, 0)}}});
    // These keys are whole positions, not offsets: they repeat the place given to the box above
    // and lift it by 0.4 halfway through. Moving the box means changing all three keys too, or the
    // animator pulls it back here.
    spin->AddCurve(
        {"",
         AnimationClip::Property::LocalPosition,
         "",
         {{0, Vec4(-2.6f, 0.6f, 2, 0)}, {2, Vec4(-2.6f, 1.0f, 2, 0)}, {4, Vec4(-2.6f, 0.6f, 2, 0)}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Spin", spin);
    box.AddComponent<Animator>().SetRuntimeAnimatorController(controller);

    SceneObject& coin = scene.CreateObject("Coin Sprite");
    coin.GetTransform().SetPosition({2.6f, 2.5f, 2});
    coin.GetTransform().SetLocalScale({0.6f, 0.6f, 0.6f});
    auto& coinSprite = coin.AddComponent<SpriteRenderer>();
    coinSprite.sprite = SpriteAtlas::Default().Get(SpriteAtlas::kCircle);
    coinSprite.color = Color::FromHex(0xFFC83D);

    SceneObject& arc = scene.CreateObject("Arc");
    auto& line = arc.AddComponent<LineRenderer>();
    std::vector<Vec3> pts;
    // Both ends are included, which makes 17 points. The arc starts at (0, 2.2, 1) above the hero
    // sphere, peaks at i = 8 with t = 0.5 at (1.3, 3.4, 1.5), and comes down at (2.6, 2.2, 2) just
    // under the coin.
    for (int i = 0; i <= 16; ++i) {
        float t = static_cast<float>(i) / 16.0f;
        pts.push_back(
            {math::Lerp(0.0f, 2.6f, t), 2.2f + 1.2f * std::sin(t * math::Pi), math::Lerp(1.0f, 2.0f, t)});
    }
    line.SetPositions(std::move(pts));
    line.startWidth = 0.08f;
    line.endWidth = 0.03f;
    line.startColor = Color::White();
    line.endColor = Color::FromHex(0xFFD166);

    SceneObject& burstObj = scene.CreateObject("Burst");
    auto& burst = burstObj.AddComponent<ParticleSystem>();
    // The particles must wait for a click instead of playing when the scene starts.
    burst.playOnAwake = false;
    burst.bursts = {{0.0f, 40}};
    burst.shape = ParticleSystem::Shape::Hemisphere;
    burst.startSpeed = {2.0f, 5.0f};
    burst.startLifetime = {0.8f, 1.4f};
    burst.startSize = {0.15f, 0.3f};
    burst.startColor = Color::FromHex(0xFF9F1C);
    burst.collision = true;
    burst.bounce = 0.4f;
    auto& source = burstObj.AddComponent<AudioSource>();

    SceneObject& demo = scene.CreateObject("Demo");
    auto& click = demo.AddComponent<DemoClickBurst>();
    // burst and source are references, so these are the addresses of the components themselves and
    // not of locals that end with Build.
    click.Configure({.burst = &burst, .sound = &source});
    demo.AddComponent<DemoLabel>().Configure({.text = "Shatterlane demo", .clicks = &click});
}

} // namespace

// Looks the path up first, so a repeated call leaves the existing entry alone. It has to run
// before a scene is looked up by this path, as main does ahead of resolving --scene.
void DemoScene::Register() {
    if (!SceneRegistry::Find(kPath)) SceneRegistry::Register(kPath, Build);
}

} // namespace demo
