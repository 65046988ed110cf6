/*
 * Exercises the transform shortcuts for moving, rotating, scaling, punching and path following on
 * a child object under a parent. A test starts a tween, advances the app by steps of 0.125 s and
 * compares the transform with a value worked out by hand, usually once midway and once at the end.
 * Linear easing is set where a midway value depends on progress. Shape and TweenPath are also
 * tested directly, without frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/PunchTweener.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestApp.h"

using namespace engine::tween;
using engine::Quat;
using engine::Vec3;
namespace math = engine::math;

namespace {

// The parent stands at x = 10, so a tween that confused world and local space would give a visibly
// different result.
class TransformTweenTest : public ::testing::Test {
protected:
    static testing_support::TestAppOptions Options() {
        testing_support::TestAppOptions o;
        o.dt = 0.125f;
        return o;
    }
    TransformTweenTest() : app(Options()) {
        app.LoadEmptyScene();
        parent = &engine::SceneObject::Create("Parent").GetTransform();
        parent->SetPosition({10, 0, 0});
        t = &engine::SceneObject::Create("Child", parent).GetTransform();
    }

    testing_support::TestApp app;
    engine::Transform* parent = nullptr;
    engine::Transform* t = nullptr;
};

void ExpectVec(const Vec3& got, const Vec3& want, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// Compares by angle because q and -q are the same rotation, and a tween may arrive at either sign.
// Comparing components would reject a correct result.
void ExpectSameRotation(const Quat& got, const Quat& want) {
    EXPECT_LT(math::Angle(got, want), 0.05f);
}

} // namespace

TEST_F(TransformTweenTest, MovesInWorldAndLocalSpaceAndByAxis) {
    // The child starts at world x = 10, so halfway to 14 is 12. At the end its local x is 14 - 10
    // = 4.
    Move(*t, {14, 0, 0}, 1.0f).SetEase(Ease::Linear);
    app.Step(4);
    ExpectVec(t->Position(), {12, 0, 0});
    app.Step(4);
    ExpectVec(t->LocalPosition(), {4, 0, 0});
    LocalMove(*t, {0, 2, 0}, 0.5f).SetEase(Ease::Linear);
    // Runs alongside the child's tween: moving the parent must not disturb the child's local
    // position, and the parent's own x must stay at 10.
    LocalMoveZ(*parent, 3.0f, 0.5f).SetEase(Ease::Linear);
    app.Step(4);
    ExpectVec(t->LocalPosition(), {0, 2, 0});
    ExpectVec(parent->Position(), {10, 0, 3});
}

TEST_F(TransformTweenTest, RotateModes) {
    // Fast takes the short way from 0 to 270: -90.
    LocalRotate(*t, {0, 270, 0}, 1.0f).SetEase(Ease::Linear);
    // Half of -90 is -45; going the long way round would show 135 here.
    app.Step(4);
    ExpectSameRotation(t->LocalRotation(), math::Euler(0, -45, 0));
    app.Step(4);
    ExpectSameRotation(t->LocalRotation(), math::Euler(0, 270, 0));

    // FastBeyond360 turns the full way: 720 degrees over 1 s is at 180 after a quarter.
    t->SetLocalRotation(Quat(1, 0, 0, 0));
    LocalRotate(*t, {0, 720, 0}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    app.Step(2);
    ExpectSameRotation(t->LocalRotation(), math::Euler(0, 180, 0));
    // Lets the tween finish, since a running one would overwrite the rotation set next.
    app.Step(6);

    // LocalAxisAdd turns about the object's own axes, WorldAxisAdd about the world's.
    t->SetLocalRotation(math::Euler(0, 0, 90));
    // The starting turn about Z matters, because the two orders of multiplication then differ. The
    // added turn goes on the right for the object's own axes and on the left for the world's.
    LocalRotate(*t, {90, 0, 0}, 0.5f, RotateMode::LocalAxisAdd);
    app.Step(4);
    ExpectSameRotation(t->LocalRotation(), math::Euler(0, 0, 90) * math::Euler(90, 0, 0));
    t->SetLocalRotation(math::Euler(0, 0, 90));
    LocalRotate(*t, {90, 0, 0}, 0.5f, RotateMode::WorldAxisAdd);
    app.Step(4);
    ExpectSameRotation(t->LocalRotation(), math::Euler(90, 0, 0) * math::Euler(0, 0, 90));
}

TEST_F(TransformTweenTest, QuaternionRotationTakesTheShortestArc) {
    const Quat goal = math::Euler(0, 0, 120);
    RotateQuaternion(*t, goal, 1.0f).SetEase(Ease::Linear);
    app.Step(4);
    ExpectSameRotation(t->Rotation(), math::Euler(0, 0, 60));
    app.Step(4);
    ExpectSameRotation(t->Rotation(), goal);
}

TEST_F(TransformTweenTest, ScaleAndIncrementalScale) {
    // Scale goes from 1 to 3, and Incremental adds that difference of 2 again, so the second loop
    // runs from 3 to 5 instead of starting over.
    Scale(*t, 3.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Incremental);
    app.Step(2);
    ExpectVec(t->LocalScale(), {2, 2, 2});
    app.Step(6);
    ExpectVec(t->LocalScale(), {5, 5, 5});
}

TEST_F(TransformTweenTest, PunchSwingsAndEndsWhereItStarted) {
    // Closed form: offset = punch * (1 - f) * sin(pi * vibrato * f), negative swings times elasticity.
    EXPECT_NEAR(PunchTweener::Shape(0.25f, 2, 1.0f), 0.75f, 1e-6f);
    // By the formula, 0.25 * sin(1.5 * pi) = -0.25, halved by the elasticity of 0.5. With
    // elasticity 0 the negative swing vanishes, as the next check shows.
    EXPECT_NEAR(PunchTweener::Shape(0.75f, 2, 0.5f), -0.125f, 1e-6f);
    EXPECT_NEAR(PunchTweener::Shape(0.75f, 2, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(PunchTweener::Shape(1.0f, 10, 1.0f), 0.0f, 1e-6f);

    t->SetLocalScale({1, 1, 1});
    PunchScale(*t, {0.4f, 0.4f, 0.4f}, 1.0f, 2, 1.0f).SetEase(Ease::Linear);
    app.Step(2);
    // A quarter of the way with vibrato 2 the shape is 0.75, so the scale is 1 + 0.4 * 0.75 = 1.3.
    ExpectVec(t->LocalScale(), Vec3(1.0f + 0.4f * 0.75f));
    app.Step(6);
    ExpectVec(t->LocalScale(), {1, 1, 1});

    const Quat start = math::Euler(0, 30, 0);
    t->SetLocalRotation(start);
    PunchRotation(*t, {0, 0, 20}, 1.0f, 2, 1.0f).SetEase(Ease::Linear);
    app.Step(2);
    // The same factor turns the 20 degree punch into 15, applied in the object's own space on top
    // of the starting rotation.
    ExpectSameRotation(t->LocalRotation(), start * math::Euler(0, 0, 15));
    app.Step(6);
    ExpectSameRotation(t->LocalRotation(), start);

    t->SetLocalPosition({1, 1, 1});
    PunchPosition(*t, {0, 2, 0}, 0.5f, 1, 1.0f).SetEase(Ease::Linear);
    app.Step(4);
    ExpectVec(t->LocalPosition(), {1, 1, 1});
}

TEST_F(TransformTweenTest, LinearPathMovesAtAnEvenSpeedAndTurnsAlongIt) {
    parent->SetPosition({0, 0, 0});
    t->SetPosition({0, 0, 0});
    // 1 unit along +Z then 3 units along +X: a quarter of the way is the corner.
    Path(*t, {{0, 0, 1}, {3, 0, 1}}, 1.0f, PathType::Linear, PathMode::Full3D).SetEase(Ease::Linear);
    // The path is 4 units long and takes 1 s, so one step covers 0.5 units, whichever segment it
    // is on.
    app.Step(1);
    ExpectVec(t->Position(), {0, 0, 0.5f});
    ExpectSameRotation(t->Rotation(), math::LookRotation({0, 0, 1}));
    // At 0.5 s the object has covered 2 units: 1 up to the corner and 1 along X. It now faces the
    // second segment.
    app.Step(3);
    ExpectVec(t->Position(), {1, 0, 1});
    ExpectSameRotation(t->Rotation(), math::LookRotation({1, 0, 0}));
    app.Step(4);
    ExpectVec(t->Position(), {3, 0, 1});
}

TEST_F(TransformTweenTest, CurvedPathsPassThroughTheirPoints) {
    const TweenPath cr({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, PathType::CatmullRom, 10);
    // Two segments of 10 samples plus the starting point make 21, which puts the middle waypoint
    // at index 10.
    EXPECT_EQ(cr.Samples().size(), 21u);
    ExpectVec(cr.Samples()[10], {1, 1, 0});
    ExpectVec(cr.PointAt(1.0f), {2, 0, 0});
    // A curve through the points cannot be shorter than the two straight chords of length sqrt(2);
    // the small margin absorbs rounding.
    EXPECT_GT(cr.Length(), 2.0f * std::sqrt(2.0f) - 1e-3f);

    // One Bézier segment: controls straight above both ends, so the midpoint is at height 0.75.
    const TweenPath bz({{0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {2, 0, 0}}, PathType::CubicBezier, 2);
    // Two samples per segment put index 1 at the middle: x = (3 * 2 + 2) / 8 = 1 and y = (3 + 3) /
    // 8 = 0.75.
    ExpectVec(bz.Samples()[1], {1, 0.75f, 0});

    // Waypoints not in threes fall back to straight lines.
    const TweenPath bad({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, PathType::CubicBezier, 10);
    // The fallback keeps just the three given points and ignores the requested 10 samples per
    // segment.
    EXPECT_EQ(bad.Samples().size(), 3u);

    // Sidescroller orientation turns right (+X) along the direction of travel.
    parent->SetPosition({0, 0, 0});
    t->SetPosition({0, 0, 0});
    Path(*t, {{0, 2, 0}}, 1.0f, PathType::Linear, PathMode::Sidescroller2D);
    // No ease is set because the direction of a straight path is the same at whatever progress the
    // tween has made.
    app.Step(2);
    ExpectVec(t->Right(), {0, 1, 0});
}
