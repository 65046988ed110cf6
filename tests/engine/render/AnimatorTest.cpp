/*
 * Checks how an Animator walks its controller's states and how clips write their curves to
 * objects. Parameters choose the state, Advance moves time on and samples the state's clip, and
 * the result is read back from the transform. Most tests call Advance or Sample directly for exact
 * times, while one lets the app's game time drive the component. An override controller swaps the
 * clips but keeps the states and transitions of its base.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/AnimatorOverrideController.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// Builds a clip that moves local x in a straight line from 0 to x over its length. The empty path
// addresses the animated object itself, not a child.
std::shared_ptr<AnimationClip> MoveClip(const char* name, float x, float length = 1, bool loop = false) {
    auto c = std::make_shared<AnimationClip>(name, length, loop);
    c->AddCurve({"", AnimationClip::Property::LocalPosition, "", {{0, Vec4(0)}, {length, Vec4(x, 0, 0, 0)}}});
    return c;
}

// Provides an animated object and a controller with two states that a single bool switches
// between. Idle is added first and is the state an animator starts in. The controller is not
// attached in SetUp, so that a test can attach another one or wrap it first.
class Animators : public ::testing::Test {
protected:
    testing_support::TestApp app;
    SceneObject* obj = nullptr;
    Animator* anim = nullptr;
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
    void SetUp() override {
        app.LoadEmptyScene();
        obj = &SceneObject::Create("animated");
        anim = &obj->AddComponent<Animator>();
        controller->AddBool("Open", false);
        controller->AddState("Idle", MoveClip("idle", 0));
        controller->AddState("Opening", MoveClip("opening", 10));
        controller->AddTransition("Idle", "Opening", {{"Open", true}});
        controller->AddTransition("Opening", "Idle", {{"Open", false}});
    }
    float X() const { return obj->GetTransform().LocalPosition().x; }
};

} // namespace

TEST_F(Animators, BoolParametersSelectStatesWhoseClipsAnimate) {
    anim->SetRuntimeAnimatorController(controller);
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
    EXPECT_FALSE(anim->GetBool("Open"));
    anim->Advance(0.5f);
    EXPECT_FLOAT_EQ(X(), 0);
    anim->SetBool("Open", true);
    // The transition is taken within this call and the new clip starts at zero with the same
    // delta, so half of a one-second clip gives x = 5 with no blend from Idle.
    anim->Advance(0.5f);
    EXPECT_EQ(anim->CurrentStateName(), "Opening");
    EXPECT_NEAR(X(), 5, 1e-4);
    anim->Advance(5.0f);
    EXPECT_NEAR(X(), 10, 1e-4) << "a clip that does not loop holds its last key";
    anim->SetBool("Open", false);
    anim->Advance(0.1f);
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
}

TEST_F(Animators, UpdateRunsOnGameTimeAndLoopsWrap) {
    auto looped = std::make_shared<AnimatorController>();
    looped->AddState("Spin", MoveClip("spin", 4, 2, true));
    anim->SetRuntimeAnimatorController(looped);
    app.StepSeconds(2.5f);
    // 2.5 seconds into a two-second loop is 0.5 seconds into its second round, so x is 4 * 0.5 / 2
    // = 1. At 2 units per second the tolerance allows 0.05 seconds of frame rounding.
    EXPECT_NEAR(X(), 1.0f, 0.1f);
}

TEST_F(Animators, OverrideControllerReplacesEveryClip) {
    auto picked = MoveClip("splash B", -3);
    auto over = std::make_shared<AnimatorOverrideController>(controller);
    auto overrides = over->GetOverrides();
    ASSERT_EQ(overrides.size(), 2u);
    // Each pair holds a base clip and its replacement. The edits are made to a local list and take
    // effect through ApplyOverrides.
    for (auto& o : overrides)
        o.second = picked;
    over->ApplyOverrides(overrides);
    anim->SetRuntimeAnimatorController(over);
    EXPECT_EQ(anim->CurrentClip(), picked);
    anim->SetBool("Open", true);
    anim->Advance(1.0f);
    EXPECT_EQ(anim->CurrentStateName(), "Opening") << "the base's transitions still apply";
    EXPECT_NEAR(X(), -3, 1e-4);
    EXPECT_EQ(controller->States()[1].clip->Name(), "opening") << "the base controller is untouched";
}

TEST_F(Animators, CurvesReachChildrenSpritesAndActivation) {
    auto& child = SceneObject::Create("Splash", &obj->GetTransform());
    auto& sprite = child.AddComponent<SpriteRenderer>();
    auto clip = std::make_shared<AnimationClip>("fade", 1.0f);
    clip->AddCurve(
        {"Splash", AnimationClip::Property::SpriteColor, "", {{0, Vec4(1)}, {1, Vec4(1, 1, 1, 0)}}});
    clip->AddCurve({"Splash", AnimationClip::Property::LocalScale, "", {{0, Vec4(1)}, {1, Vec4(3)}}});
    // Nothing below the object matches this path, so Sample has to pass over the curve and still
    // apply the others.
    clip->AddCurve({"Missing/Child", AnimationClip::Property::Active, "", {{0, Vec4(0)}}});
    clip->Sample(*obj, 0.5f);
    EXPECT_NEAR(sprite.color.a, 0.5f, 1e-5);
    EXPECT_NEAR(child.GetTransform().LocalScale().y, 2.0f, 1e-5);
    // The sample at 1.0 lies past the last key at 0.9, whose value 0 holds and switches the child
    // off.
    clip->AddCurve({"Splash", AnimationClip::Property::Active, "", {{0, Vec4(1)}, {0.9f, Vec4(0)}}});
    clip->Sample(*obj, 1.0f);
    EXPECT_FALSE(child.ActiveSelf());
}

// A frame time that went bad upstream (NaN, infinity) must not send the key search past the keys.
TEST_F(Animators, NonFiniteTimesShowAKeyOfTheClip) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        bool loop;
        float time;
        float x;
    } cases[] = {{false, nan, 0}, {false, inf, 10}, {false, -inf, 0},
                 {true, nan, 0},  {true, inf, 0},   {true, -inf, 0}};
    for (const auto& c : cases) {
        AnimationClip clip("three keys", 1.0f, c.loop);
        clip.AddCurve({"",
                       AnimationClip::Property::LocalPosition,
                       "",
                       {{0, Vec4(0)}, {0.5f, Vec4(5, 0, 0, 0)}, {1, Vec4(10, 0, 0, 0)}}});
        // Starts from an x that no key holds, so a Sample that wrote nothing would be noticed.
        obj->GetTransform().SetLocalPosition(Vec3(-1));
        clip.Sample(*obj, c.time);
        EXPECT_EQ(X(), c.x) << "loop " << c.loop << ", time " << c.time;
        EXPECT_EQ(clip.Evaluate(clip.Curves()[0], c.time).x, c.x) << "loop " << c.loop << ", time " << c.time;
    }
}
