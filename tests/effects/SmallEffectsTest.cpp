/*
 * Runs small visual and input effects in a real app without a player and checks what they leave in
 * materials, transforms, active flags and the pointer state. Several of them act when their object
 * becomes active, so the tests build such objects inactive, set them up, and then switch them on;
 * switching off and on again counts as a new appearance. Effects that need time are driven with
 * Step and StepSeconds. The fixture supplies a seeded app with an empty scene, and Decal builds
 * the water splash used by several tests. The seed test creates its own apps instead, because it
 * compares separate runs.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "effects/DisableByRandom.h"
#include "effects/LookAtCamera.h"
#include "effects/MaterialOffsetAnimator.h"
#include "effects/MultitouchDisabler.h"
#include "effects/ObjectsActivationRandomizer.h"
#include "effects/RandomizeWaterSplash.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

class SmallEffectsTest : public ::testing::Test {
protected:
    // The fixed seed makes the random effects repeat from run to run, so the statistical limits
    // below do not fail now and then. The default argument is needed because GoogleTest creates
    // fixtures without arguments.
    explicit SmallEffectsTest(std::uint64_t seed = 1) : app(testing_support::Seeded(seed)) {
        app.LoadEmptyScene();
    }
    // The order matters: the object has to be off before switching it on counts as an appearance,
    // and it is left active.
    static void Reappear(SceneObject& o) {
        o.SetActive(false);
        o.SetActive(true);
    }
    testing_support::TestApp app;
};

// A decal whose shader starts with a flow of (0.5, 0.25) and a normal strength of 0.8.
struct Decal {
    // These pointers own nothing; the object belongs to the scene, so a Decal must not be used
    // after the app is gone.
    SceneObject* object = nullptr;
    MeshRenderer* renderer = nullptr;
    RandomizeWaterSplash* splash = nullptr;

    Decal() {
        object = &SceneObject::Create("Water Splash");
        // The object stays inactive until the end of the constructor, so the material, durations
        // and target colour are in place when the splash first appears.
        object->SetActive(false);
        object->GetTransform().SetPosition({1, 0.01f, 4});
        renderer = &object->AddComponent<MeshRenderer>(PrimitiveType::Quad, Shading::Flat);
        auto material = Material::Unlit(Color::White(), "Water");
        material->SetVector("_NormalsSpeed", {0.5f, 0.25f, 0, 0});
        material->SetFloat("_NormalStrength", 0.8f);
        renderer->SetSharedMaterial(material);
        splash = &object->AddComponent<RandomizeWaterSplash>();
        // The three durations differ on purpose for the checks: after 0.15 seconds the progress is
        // halfway through its time while the normal strength has barely begun to fall.
        splash->Configure(
            {.colorDuration = 1.0f, .animationDuration = 0.3f, .normalsStrengthDuration = 4.0f});
        splash->TargetColor = Color(0.2f, 0.4f, 0.6f, 0);
        object->SetActive(true);
    }
    // Asks the renderer each time instead of keeping the material made in the constructor, so it
    // follows a material that has been replaced in the renderer's slot.
    Material& M() const { return *renderer->SharedMaterials()[0]; }
};

TEST_F(SmallEffectsTest, AWaterSplashTurnsItsLayersAndPicksItsFlowEachTime) {
    Decal d;
    std::set<float> flowsX, flowsY;
    // Thirty appearances are enough to see every flow: if the three choices on an axis are equally
    // likely, the chance of missing a given one is (2/3)^30, about 5 in a million.
    for (int appearance = 0; appearance < 30; ++appearance) {
        for (int i = 1; i <= 3; ++i) {
            const float angle = d.M().GetFloat("_Rotation" + std::to_string(i));
            EXPECT_GE(angle, 0);
            EXPECT_LE(angle, 360);
        }
        EXPECT_FALSE(d.M().HasProperty("_Rotation4"));
        const Vec4 flow = d.M().GetVector("_NormalsSpeed");
        flowsX.insert(flow.x);
        flowsY.insert(flow.y);
        // The height is measured against the original 0.01 each time, so lifts that added up over
        // the appearances would leave the tolerance.
        EXPECT_NEAR(d.object->GetTransform().Position().y, 0.01f, 0.00003f + 1e-6f)
            << "lifted a hair from where it was placed, never creeping";
        Reappear(*d.object);
    }
    // The values are -1, 0 and 1 times the first flow of 0.5. Scaling the current flow instead
    // would get stuck, since nothing leads away from 0.
    EXPECT_EQ(flowsX, (std::set<float>{-0.5f, 0, 0.5f}))
        << "forwards, backwards or still, from the shader's own";
    EXPECT_EQ(flowsY, (std::set<float>{-0.25f, 0, 0.25f}));
}

TEST_F(SmallEffectsTest, AWaterSplashAnimatesItsShaderAndFinishesAtOnceWhenHidden) {
    Decal d;
    EXPECT_EQ(d.M().GetColor(), Color::White()) << "starts at its start colour";
    // This is half of the 0.3 second animation. The limits are wide so that they do not depend on
    // the easing curve.
    app.StepSeconds(0.15f);
    const float progress = d.M().GetFloat("_Progress");
    EXPECT_GT(progress, 0.1f);
    EXPECT_LT(progress, 0.99f);
    // The fall from 0.8 to 0.3 takes 4 seconds; at an even pace it would stand at about 0.78 here.
    EXPECT_GT(d.M().GetFloat("_NormalStrength"), 0.7f);
    // Hiding the object in mid-animation must jump to the end state: full progress, target colour,
    // calmed normals and no flow.
    d.object->SetActive(false);
    EXPECT_FLOAT_EQ(d.M().GetFloat("_Progress"), 1);
    const Color c = d.M().GetColor();
    EXPECT_NEAR(glm::distance(Vec4(c.r, c.g, c.b, c.a), Vec4(0.2f, 0.4f, 0.6f, 0)), 0, 1e-5f)
        << "at its target";
    EXPECT_FLOAT_EQ(d.M().GetFloat("_NormalStrength"), 0.3f);
    EXPECT_EQ(d.M().GetVector("_NormalsSpeed"), Vec4(0));
    EXPECT_FALSE(d.splash->Animation().IsActive());

    // The next appearance starts again from the shader's first values, not from the calmed ones.
    d.object->SetActive(true);
    app.Step();
    // The tolerance covers the one frame already played, which at an even pace takes about 0.002
    // off the strength.
    EXPECT_NEAR(d.M().GetFloat("_NormalStrength"), 0.8f, 0.01f);
    // Just longer than the longest of the three durations, 4 seconds, so the whole animation is
    // over.
    app.StepSeconds(4.1f);
    EXPECT_FLOAT_EQ(d.M().GetFloat("_Progress"), 1);
    EXPECT_FLOAT_EQ(d.M().GetFloat("_NormalStrength"), 0.3f);
    EXPECT_FALSE(d.splash->Animation().IsActive()) << "discarded when it ends";
}

TEST_F(SmallEffectsTest, ATextureScrollsAtItsSpeedAndWrapsWithinOneWidth) {
    SceneObject& stripe = SceneObject::Create("Stripe");
    stripe.SetActive(false);
    auto& mesh = stripe.AddComponent<MeshRenderer>(PrimitiveType::Quad, Shading::Flat);
    mesh.SetSharedMaterial(Material::Unlit(Color::White()));
    // An offset other than zero is set first, so that the reset checked below can be told from a
    // value nobody touched.
    mesh.SharedMaterials()[0]->SetMainTextureOffset({0.7f, 0.3f});
    stripe.AddComponent<MaterialOffsetAnimator>();
    stripe.SetActive(true);
    EXPECT_EQ(mesh.GetMaterial().MainTextureOffset(), Vec2(0, 0)) << "reset when created";
    app.Step();
    // One frame of 1/60 second at -2 widths per second gives -1/30.
    EXPECT_NEAR(mesh.GetMaterial().MainTextureOffset().x, -2.0f / 60, 1e-5f);
    float lowest = 0;
    // At 1/30 of a width per frame, 120 frames cover four widths, so the wrap happens several
    // times.
    for (int frame = 0; frame < 120; ++frame) {
        app.Step();
        lowest = std::min(lowest, mesh.GetMaterial().MainTextureOffset().x);
        EXPECT_GT(stripe.GetComponent<MaterialOffsetAnimator>()->Offset(), -1.0f);
    }
    // The two limits differ: the component's own Offset() must stay above -1 after each frame,
    // while the material may show one step more, down to about -1.033.
    EXPECT_GE(lowest, -1.0f - 2.0f / 60 - 1e-4f) << "at most one frame's step beyond a width";
    EXPECT_LT(lowest, -0.9f);
    // 121 frames of -1/30: four whole widths and 1/30 short of a fifth... wrapped back near 0.
    EXPECT_NEAR(mesh.GetMaterial().MainTextureOffset().x, -121.0f / 30 + 4, 1e-3f);
}

TEST_F(SmallEffectsTest, FacesTheCameraOnItsFirstFrameAndFollowsOnlyWhenAsked) {
    SceneObject& cam = SceneObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    cam.GetTransform().SetPosition({0, 5, -10});
    // Gives the cosine of the angle between the object's forward direction and the direction to
    // the camera: 1 is exactly facing it, and 0.9 is about 26 degrees off.
    auto facing = [&cam](const SceneObject& o) {
        const Vec3 to = glm::normalize(cam.GetTransform().Position() - o.GetTransform().Position());
        return glm::dot(o.GetTransform().Forward(), to);
    };
    SceneObject& still = SceneObject::Create("Label");
    still.AddComponent<LookAtCamera>();
    SceneObject& follower = SceneObject::Create("Floating Text");
    follower.GetTransform().SetPosition({2, 0, 0});
    follower.AddComponent<LookAtCamera>().Configure({.needUpdate = true});
    app.Step();
    EXPECT_NEAR(facing(still), 1, 1e-4f);
    EXPECT_NEAR(facing(follower), 1, 1e-4f);
    // Seen from a label at the origin, the camera's direction changes so far that the cosine drops
    // to about 0.41, well below the limit of 0.9 for the one that does not follow.
    cam.GetTransform().SetPosition({8, 2, -3});
    app.Step();
    EXPECT_LT(facing(still), 0.9f) << "turned once";
    EXPECT_NEAR(facing(follower), 1, 1e-4f);
}

TEST_F(SmallEffectsTest, ExactlyOneObjectIsShownAndEachComesUp) {
    SceneObject& root = SceneObject::Create("Looks");
    root.SetActive(false);
    std::vector<SceneObject*> looks;
    ObjectsActivationRandomizer::Config config;
    for (const char* name : {"Drop", "Star", "Ring"}) {
        looks.push_back(&SceneObject::Create(name, &root.GetTransform()));
        config.objects.push_back(looks.back());
    }
    root.AddComponent<ObjectsActivationRandomizer>().Configure(config);
    root.AddComponent<ObjectsActivationRandomizer>(); // an empty list changes nothing
    root.SetActive(true);
    std::set<std::string> seen;
    // With three equally likely looks, the chance that a given one is missing after 20 appearances
    // is (2/3)^20, about 0.0003.
    for (int appearance = 0; appearance < 20; ++appearance) {
        int shown = 0;
        // ActiveSelf is the look's own flag, which is what the randomizer sets, and exactly one
        // may be on.
        for (SceneObject* o : looks)
            if (o->ActiveSelf()) {
                ++shown;
                seen.insert(o->Name());
            }
        EXPECT_EQ(shown, 1);
        Reappear(root);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(SmallEffectsTest, ACoinTossKeepsAboutHalfTheAppearances) {
    SceneObject& sparkle = SceneObject::Create("Sparkle");
    sparkle.SetActive(false);
    sparkle.AddComponent<DisableByRandom>();
    int kept = 0;
    for (int appearance = 0; appearance < 200; ++appearance) {
        sparkle.SetActive(true);
        // Read straight after switching on, with no frame in between: the component makes its
        // choice during the activation itself.
        kept += sparkle.ActiveSelf() ? 1 : 0;
        // Also needed when the object was kept, as otherwise the next SetActive(true) would change
        // nothing and toss no coin.
        sparkle.SetActive(false);
    }
    // Of 200 fair tosses 100 are expected with a standard deviation of about 7, so 70 to 130
    // leaves more than four deviations on either side.
    EXPECT_GT(kept, 70);
    EXPECT_LT(kept, 130);
}

// The random choices of these effects follow the run's seed.
TEST(SmallEffectsSeed, TheSameSeedMakesTheSameChoices) {
    // Plays one complete run and writes its choices as text, each round giving the shown look, the
    // coin and a rotation, for instance "2+137.250000;". The app lives inside the lambda, so one
    // run is torn down before the next begins.
    auto choices = [](std::uint64_t seed) {
        testing_support::TestApp app(testing_support::Seeded(seed));
        app.LoadEmptyScene();
        std::string out;
        SceneObject& root = SceneObject::Create("Looks");
        root.SetActive(false);
        ObjectsActivationRandomizer::Config config;
        for (int i = 0; i < 4; ++i)
            config.objects.push_back(&SceneObject::Create("Look", &root.GetTransform()));
        root.AddComponent<ObjectsActivationRandomizer>().Configure(config);
        SceneObject& coin = SceneObject::Create("Coin");
        coin.SetActive(false);
        coin.AddComponent<DisableByRandom>();
        Decal decal;
        for (int i = 0; i < 12; ++i) {
            root.SetActive(true);
            for (int k = 0; k < 4; ++k)
                if (config.objects[k]->ActiveSelf()) out += std::to_string(k);
            root.SetActive(false);
            coin.SetActive(true);
            out += coin.ActiveSelf() ? "+" : "-";
            coin.SetActive(false);
            // The decal is already active from its constructor, so it is switched off first to get
            // a new appearance in each round.
            decal.object->SetActive(false);
            decal.object->SetActive(true);
            out += std::to_string(decal.M().GetFloat("_Rotation1")) + ";";
        }
        return out;
    };
    const std::string first = choices(11);
    EXPECT_EQ(choices(11), first);
    // Twelve rounds of three choices make it practically impossible for two seeds to agree by
    // chance.
    EXPECT_NE(choices(12), first);
}

TEST_F(SmallEffectsTest, WithMultitouchOffASecondFingerIsNeverReported) {
    SceneObject& o = SceneObject::Create("Input Settings");
    o.AddComponent<MultitouchDisabler>();
    EXPECT_TRUE(Input::multiTouchEnabled);
    app.Step();
    EXPECT_FALSE(Input::multiTouchEnabled) << "switched off on its first frame";
    app.PointerDown({100, 100}, 0);
    app.Step();
    // Finger 1 comes down while finger 0 is held, so neither its touch nor its movement may shift
    // the reported position.
    app.PointerDown({500, 900}, 1);
    app.PointerMove({520, 900}, 1);
    app.Step();
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 100));
    app.PointerUp({100, 100}, 0);
    // Finger 1 is still down after the first has lifted, but it must not take over: no pointer is
    // held and the position stays where finger 0 left it.
    app.PointerMove({540, 900}, 1);
    app.Step();
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 100)) << "the second finger stays ignored until it lifts";
    EXPECT_FALSE(Input::GetPointer());
    app.PointerUp({540, 900}, 1);
    // The same id 1 is accepted now, because being ignored belongs to the touch and ends when it
    // lifts, not to the finger's number.
    app.PointerDown({300, 300}, 1);
    app.Step();
    EXPECT_EQ(Input::PointerPosition(), Vec2(300, 300)) << "a new first finger after both lifted";
    EXPECT_TRUE(Input::GetPointer());
}

} // namespace
