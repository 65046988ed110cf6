/*
 * Checks that a liquid effect rolls a new colour, sprite placement and splash clip each time it is
 * enabled. Effect builds the object tree that a LiquidRandomizer works on, and switching its root
 * off and on triggers the next roll. One colour from the LiquidConfig goes to the liquid material,
 * the particles and the splash sprite, while the picked clip is laid over the splash's own
 * animator controller. The objects live in the app's scene, so a test creates its TestApp and
 * loads a scene before building an Effect. The last test covers reading the config and its error
 * messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LiquidSplashEffect/LiquidConfig.h"
#include "LiquidSplashEffect/LiquidRandomizer.h"
#include "LiquidSplashEffect/LiquidSplash.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/AnimatorOverrideController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestApp.h"

using namespace engine;
using namespace LiquidSplashEffect;

namespace {

// Tests look the clips up by the names "Wide" and "Tall", and the interpolation check uses the
// numbers of the first scale curve, so changes here must be matched there.
constexpr const char* kTwoClips = R"({
  "_availableColors": ["#FF0000", "#00FF00", "#0000FF", "#FFFF00"],
  "_animations": [
    {"name": "Wide", "length": 0.5,
     "curves": [{"path": "", "property": "LocalScale",
                 "keys": [{"time": 0, "value": [0.2, 0.2, 0.2, 0]}, {"time": 0.5, "value": [2, 1, 2, 0]}]}]},
    {"name": "Tall", "length": 0.8,
     "curves": [{"path": "Sprite", "property": "SpriteColor",
                 "keys": [{"time": 0.8, "value": [1, 1, 1, 0]}]}]}
  ]})";

// A liquid effect as a bottle's splash is built: a puddle whose second material is the liquid, a spray
// beside it, and the splash (sprite, animator with two states of its own clips, droplets).
struct Effect {
    // These plain pointers refer to objects owned by the scene and are good only while it is
    // loaded. The controller and clips are shared so that tests can compare them by identity with
    // what the animator ends up using.
    SceneObject* root = nullptr;
    MeshRenderer* puddle = nullptr;
    ParticleSystem* spray = nullptr;
    ParticleSystem* droplets = nullptr;
    SpriteRenderer* sprite = nullptr;
    Animator* animator = nullptr;
    std::shared_ptr<AnimatorController> controller;
    std::shared_ptr<AnimationClip> own[2];

    // With `findSplash` true the randomizer gets no splash and has to find it among its children;
    // otherwise it is passed in directly.
    explicit Effect(const LiquidConfig& config, bool findSplash = false) {
        root = &SceneObject::Create("Liquid");
        // Inactive until everything is wired, so the first roll happens at the SetActive(true)
        // that ends the constructor.
        root->SetActive(false);
        Transform& r = root->GetTransform();
        puddle = &SceneObject::Create("Puddle", &r)
                      .AddComponent<MeshRenderer>(PrimitiveType::Cylinder, Shading::Flat);
        // Slot 0 is the glass, which must stay white, and slot 1 is the liquid that gets painted.
        // Both start white, so a painted slot is easy to tell apart.
        puddle->SetSharedMaterials(
            {Material::Lit(Color::White(), "Glass"), Material::Lit(Color::White(), "Wine")});
        spray = &SceneObject::Create("Spray", &r).AddComponent<ParticleSystem>();
        SceneObject& splashObject = SceneObject::Create("Splash", &r);
        splashObject.SetActive(false); // found even while hidden
        sprite = &SceneObject::Create("Sprite", &splashObject.GetTransform()).AddComponent<SpriteRenderer>();
        // A known tilt and height, so that tests can tell what a roll changes: the tilt about X
        // stays at 30 and the lift is measured from 0.1.
        sprite->GetTransform().SetLocalEulerAngles({30, 0, 0});
        sprite->GetTransform().SetLocalPosition({0, 0.1f, 0});
        droplets =
            &SceneObject::Create("Droplets", &splashObject.GetTransform()).AddComponent<ParticleSystem>();
        animator = &splashObject.AddComponent<Animator>();
        controller = std::make_shared<AnimatorController>();
        own[0] = std::make_shared<AnimationClip>("Own Burst", 1.0f);
        own[1] = std::make_shared<AnimationClip>("Own Fade", 1.0f);
        // Two states with different clips, so a test can see that the override covers every state
        // and not just the first.
        controller->AddState("Burst", own[0]);
        controller->AddState("Fade", own[1]);
        animator->SetRuntimeAnimatorController(controller);
        auto& splash = splashObject.AddComponent<LiquidSplash>();
        splash.Configure({.spriteRenderer = sprite, .animator = animator, .liquidVfxs = {droplets}});
        // The puddle has only materials 0 and 1, so index 2 in the second entry is past the end
        // and has to be passed over.
        root->AddComponent<LiquidRandomizer>().Configure(
            {.liquidRenderers = {{.renderer = puddle, .materialIndex = 1},
                                 {.renderer = puddle, .materialIndex = 2}},
             .additionalLiquidVfxs = {spray},
             .splash = findSplash ? nullptr : &splash,
             .config = &config});
        root->SetActive(true);
    }
    // Enabling is what triggers a roll, so this gives the effect its next colour, clip and sprite
    // placement.
    void Reappear() {
        root->SetActive(false);
        root->SetActive(true);
    }
    Color Liquid() const { return puddle->SharedMaterials()[1]->GetColor(); }
};

class LiquidRandomizerTest : public ::testing::Test {
protected:
    // The TestApp is a local of each test, so its scene is already gone when the configs it points
    // to are cleared.
    void TearDown() override { AssetDatabase::Clear(); }
    // The returned reference belongs to the database and must not be used after Clear.
    const LiquidConfig& Config(const char* json = kTwoClips) {
        return AssetDatabase::LoadFromText<LiquidConfig>("LiquidConfig", json);
    }
};

// The splash is left for the randomizer to find, although its object is hidden. Reappear comes at
// the end of the loop, so the first pass checks the roll made by the constructor.
TEST_F(LiquidRandomizerTest, OneColourForTheLiquidTheDropletsAndTheSprite) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    const LiquidConfig& config = Config();
    Effect fx(config, true);
    std::set<float> lifts;
    for (int appearance = 0; appearance < 20; ++appearance) {
        const Color c = fx.Liquid();
        EXPECT_NE(std::find(config.AvailableColors().begin(), config.AvailableColors().end(), c),
                  config.AvailableColors().end());
        EXPECT_EQ(fx.puddle->SharedMaterials()[0]->GetColor(), Color::White())
            << "the glass keeps its colour";
        EXPECT_EQ(fx.spray->startColor, c);
        EXPECT_EQ(fx.droplets->startColor, c);
        EXPECT_EQ(fx.sprite->color, c);
        const Vec3 euler = fx.sprite->GetTransform().LocalEulerAngles();
        EXPECT_NEAR(euler.x, 30, 1e-2f) << "only the turn about Y is rolled";
        lifts.insert(fx.sprite->GetTransform().LocalPosition().y);
        fx.Reappear();
    }
    EXPECT_GT(lifts.size(), 3u) << "lifted anew each time";
    // Each lift is at most 0.02 either way from the built height, so y stays between 0.08 and
    // 0.12. If lifts were added to the previous one, 20 appearances could drift out of that range.
    // The extra 1e-6 allows for float rounding.
    for (float y : lifts)
        EXPECT_NEAR(y, 0.1f, 0.02f + 1e-6f) << "from where it was built, not from the last lift";
}

TEST_F(LiquidRandomizerTest, TheSameSeedSpillsTheSameColoursAndClips) {
    // Runs ten appearances in an app of its own and writes colour, clip name and turn about Y as
    // text, so that two runs can be compared as a whole. Each call builds a new app with the given
    // seed, which makes the rolls start over.
    auto spill = [this](std::uint64_t seed) {
        testing_support::TestApp app(testing_support::Seeded(seed));
        app.LoadEmptyScene();
        Effect fx(Config());
        std::vector<std::string> out;
        for (int i = 0; i < 10; ++i) {
            const Color c = fx.Liquid();
            out.push_back(std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b) + "/" +
                          fx.animator->CurrentClip()->Name() + "/" +
                          std::to_string(fx.sprite->GetTransform().LocalEulerAngles().y));
            fx.Reappear();
        }
        // Lets the next call load its config afresh. The result holds only text, so nothing
        // returned refers to the cleared assets.
        AssetDatabase::Clear();
        return out;
    };
    const auto first = spill(7);
    EXPECT_EQ(spill(7), first);
    EXPECT_NE(spill(8), first);
}

TEST_F(LiquidRandomizerTest, EveryStatePlaysThePickedClipOverTheSplashsOwnController) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    const LiquidConfig& config = Config();
    Effect fx(config);
    std::vector<std::string> picked;
    for (int appearance = 0; appearance < 8; ++appearance) {
        // Null here would mean that the animator still runs a controller without overrides.
        auto overrides = std::dynamic_pointer_cast<AnimatorOverrideController>(
            fx.animator->GetRuntimeAnimatorController());
        ASSERT_NE(overrides, nullptr);
        // Each roll wraps the splash's original controller. Wrapping the previous override would
        // make the chain longer with every appearance.
        EXPECT_EQ(overrides->Base(), fx.controller) << "re-rolled over its own controller, never a chain";
        // Both own clips must resolve to the same picked clip, so whichever state plays shows the
        // same splash.
        const auto clip = overrides->Resolve(fx.own[0]);
        EXPECT_EQ(overrides->Resolve(fx.own[1]), clip);
        picked.push_back(clip->Name());
        fx.Reappear();
    }
    EXPECT_NE(std::find(picked.begin(), picked.end(), "Wide"), picked.end());
    EXPECT_NE(std::find(picked.begin(), picked.end(), "Tall"), picked.end());
}

// Covers the two fallbacks. Without clips the animator keeps its original controller, unwrapped;
// without colours the liquid keeps the white it was built with. A single colour makes the roll
// predictable.
TEST_F(LiquidRandomizerTest, OneColourAndNoClipsKeepTheSplashsOwnAnimation) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    Effect fx(Config(R"({"_availableColors": ["#3366CC"]})"));
    EXPECT_EQ(fx.Liquid(), Color::FromHex(0x3366CC));
    EXPECT_EQ(fx.animator->GetRuntimeAnimatorController(), fx.controller);

    Effect plain(Config(R"({"_availableColors": [], "_animations": []})"));
    EXPECT_EQ(plain.Liquid(), Color::White()) << "no colours: nothing painted";
}

TEST_F(LiquidRandomizerTest, TheConfigReadsItsClipsAndNamesWhatIsWrong) {
    const LiquidConfig& config = Config();
    ASSERT_EQ(config.Animations().size(), 2u);
    const AnimationClip& wide = *config.Animations()[0];
    EXPECT_EQ(wide.Name(), "Wide");
    EXPECT_FLOAT_EQ(wide.Length(), 0.5f);
    ASSERT_EQ(wide.Curves().size(), 1u);
    EXPECT_EQ(wide.Curves()[0].property, AnimationClip::Property::LocalScale);
    // 0.25 is halfway between the keys at 0 and 0.5, so x is 0.2 + (2 - 0.2) / 2 = 1.1 and y is
    // 0.2 + (1 - 0.2) / 2 = 0.6.
    EXPECT_EQ(wide.Evaluate(wide.Curves()[0], 0.25f), Vec4(1.1f, 0.6f, 1.1f, 0));
    struct Case {
        const char* json;
        const char* key;
    };
    // Each row breaks one rule (a zero length, an unknown property, a curve without keys, a colour
    // that is not in hex) and names the path the error must contain, including the array indexes.
    for (const Case c : {Case{R"({"_animations": [{"name": "x", "length": 0}]})", "_animations[0].length"},
                         Case{R"({"_animations": [{"name": "x", "length": 1, "curves": [{"property": "Glow",
                               "keys": [{"time": 0, "value": [0, 0, 0, 0]}]}]}]})",
                              "_animations[0].curves[0].property"},
                         Case{R"({"_animations": [{"name": "x", "length": 1, "curves": [{"keys": []}]}]})",
                              "_animations[0].curves[0].keys"},
                         Case{R"({"_availableColors": ["red"]})", "_availableColors[0]"}}) {
        AssetDatabase::Clear();
        try {
            AssetDatabase::LoadFromText<LiquidConfig>("LiquidConfig", c.json);
            // Reached only when the load did not throw. The failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const AssetError& e) {
            // Only the key path is searched for, so the rest of the message can be reworded
            // freely.
            EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
        }
    }
}

} // namespace
