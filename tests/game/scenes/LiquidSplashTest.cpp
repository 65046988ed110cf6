/*
 * Takes liquid splashes out of the scene's object pool and checks their colour, their droplets and
 * their return to the pool. InstallPool binds the pool into the active scene, so a scene has to be
 * loaded or staged before it and a splash can be taken only after it. LiquidOf then reads the
 * colour off the puddle's material, and the tests compare that colour with the configured ones,
 * between seeds and with a rendered picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Gearbox/ObjectPool/IObjectPool.h"
#include "Gearbox/ObjectPool/ObjectPoolInstaller.h"
#include "Gearbox/ObjectPool/PoolableObjectData.h"
#include "LiquidSplashEffect/LiquidConfig.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "engine/parts/PrimitivePart.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/scenes/templates/effects/EffectTemplates.h"
#include "game/scenes/templates/effects/LiquidSplashLook.h"
#include "tests/support/SceneScreenshot.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// The bindings go into the context of whichever scene is active at the call, and the pool is
// resolved from that same context. Call it once for each scene, and take a new reference after
// another scene is loaded.
Gearbox::ObjectPool::IObjectPool& InstallPool() {
    Scene& scene = SceneManager::GetActiveScene();
    AssetDatabase::Get<Gearbox::ObjectPool::ObjectPoolInstaller>("ObjectPoolInstaller")
        .InstallBindings(scene.GetContext());
    return scene.GetContext().Resolve<Gearbox::ObjectPool::IObjectPool>();
}

const Gearbox::ObjectPool::PoolableObjectData& SplashData() {
    return AssetDatabase::Get<Gearbox::ObjectPool::PoolableObjectData>(EffectTemplates::kLiquidSplashData);
}

// Needs a Splash/Puddle child with a MeshRenderer and at least one material, whose first entry
// carries the colour.
Color LiquidOf(const SceneObject& splash) {
    const auto* puddle = splash.GetTransform().Find("Splash/Puddle");
    return puddle->GetObject().GetComponent<MeshRenderer>()->SharedMaterials()[0]->GetColor();
}

// Each call builds its own app from the seed, so two calls share no random state. Colours are kept
// as text, which can be compared in order as a vector and also put into a std::set to count the
// different ones.
std::vector<std::string> Spill(std::uint64_t seed, int count) {
    testing_support::TestApp app(testing_support::Seeded(seed));
    app.LoadEmptyScene();
    auto& pool = InstallPool();
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        SceneObject* s = pool.GetObject(SplashData(), {0, 0, 0}, true);
        const Color c = LiquidOf(*s);
        out.push_back(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
        // Handing the splash back before the next round lets the pool give out the same object
        // again, so the varied colours expected of a run rely on a new liquid at each use.
        pool.ReturnObject(*s);
    }
    return out;
}

} // namespace

TEST(LiquidSplash, APooledSplashSpillsALiquidOfTheConfigAndGoesBackAfterItsLife) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    auto& pool = InstallPool();
    const auto& liquids = AssetDatabase::Get<LiquidSplashEffect::LiquidConfig>("LiquidConfig");
    const auto& look = AssetDatabase::Get<LiquidSplashLook>(LiquidSplashLook::kAssetName);

    SceneObject* splash = pool.GetObject(SplashData(), {2, 0, 5}, true);
    ASSERT_NE(splash, nullptr);
    const Color liquid = LiquidOf(*splash);
    const auto& colours = liquids.AvailableColors();
    EXPECT_NE(std::find(colours.begin(), colours.end(), liquid), colours.end());
    auto* droplets =
        splash->GetTransform().Find("Splash/Droplets")->GetObject().GetComponent<ParticleSystem>();
    EXPECT_EQ(droplets->startColor, liquid) << "the droplets are the same liquid";
    app.StepSeconds(0.1f);
    EXPECT_GT(droplets->ParticleCount(), 0) << "droplets burst out";

    // Together with the 0.1 seconds already stepped, this passes the end of the splash's life.
    app.StepSeconds(look.LifeTime());
    EXPECT_FALSE(splash->ActiveSelf()) << "back in the pool";
    // Compares addresses: the pool has to hand out the very object that came back, not an equal
    // new one.
    EXPECT_EQ(pool.GetObject(SplashData(), {0, 0, 0}, true), splash) << "re-used";
}

TEST(LiquidSplash, TheSameSeedSpillsTheSameColours) {
    const auto first = Spill(3, 12);
    EXPECT_EQ(Spill(3, 12), first);
    EXPECT_NE(Spill(4, 12), first);
    // More than two means at least three different colours among the twelve splashes.
    EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), 2u) << "and not always the same one";
}

// A broken bottle's splash on the track, a moment after the break: the puddle shows its liquid's colour.
TEST(LiquidSplashScreenshot, ThePuddleShowsItsLiquid) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    Camera& cam = offscreen.Stage({0, 3.2f, -3.6f}, {0, 0, 0.4f}, Color::FromHex(0xBFE6FF));
    auto& ground = SceneObject::Create("Ground");
    PrimitivePart::Add(ground.GetTransform(), {.type = PrimitiveType::Plane,
                                               .shading = Shading::Flat,
                                               .color = Color::FromHex(0xEDE6D6),
                                               .scale = {1, 1, 1}});
    // Comes after Stage, so that the pool is bound in the scene that the camera shows.
    auto& pool = InstallPool();
    std::vector<Color> liquids;
    for (float x : {-1.2f, 1.2f}) {
        SceneObject* s = pool.GetObject(SplashData(), {x, 0, 0.6f}, true);
        liquids.push_back(LiquidOf(*s));
    }
    app.StepSeconds(0.3f);
    const Image shot = testing_support::ReadFrame("liquid_splash.png");
    ASSERT_FALSE(shot.Empty());
    for (int i = 0; i < 2; ++i) {
        // The same x and z as the splash was placed at, raised 0.02 above the ground plane to aim
        // at the puddle's surface.
        const Vec3 centre = cam.WorldToScreenPoint({i == 0 ? -1.2f : 1.2f, 0.02f, 0.6f});
        const Color seen = shot.At(testing_support::ImageX(centre), testing_support::ImageY(shot, centre));
        // Comparing hues instead of raw colours leaves room for the scene's light to brighten or
        // darken the puddle.
        EXPECT_GT(glm::dot(testing_support::Hue(seen), testing_support::Hue(liquids[i])), 0.97f)
            << "splash " << i << " shows its liquid";
    }
}
