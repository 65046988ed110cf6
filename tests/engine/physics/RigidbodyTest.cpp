/*
 * Puts rigid bodies through forces, explosions, kinematic moves, teleports, reparenting and a
 * scene change, and compares the result with values worked out by hand. Many tests float a body
 * without gravity, change one thing, then either read the velocity at once or advance the world by
 * a single 0.02 s step; the longer runs go through the app. Ray casts check the collision side,
 * where a shape could lag behind its transform.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

// With gravity and angular drag off, a velocity change can be put down to what the test did. At
// the default mass of 1 an impulse equals the velocity change it causes.
Rigidbody& FloatingBody(PhysicsTest& t, const Vec3& at, float mass = 1) {
    auto& rb = *t.Ball(at).GetComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetAngularDrag(0);
    rb.SetMass(mass);
    return rb;
}

// Moves its kinematic body a fixed distance along +X every fixed step.
class Pusher : public Component {
public:
    // With steps of 0.02 s this comes to 2.5 units per second.
    float perStep = 0.05f;

protected:
    void FixedUpdate() override {
        auto* rb = GetComponent<Rigidbody>();
        // Starts from the body's own position, so each step adds to where the last one left it.
        // The object must already have a Rigidbody when this runs.
        rb->MovePosition(rb->Position() + Vec3(perStep, 0, 0));
    }
};

// Compares axis by axis, so one failure does not hide the others. An eps of 0 demands exact
// equality.
void ExpectNear(const Vec3& a, const Vec3& b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace

TEST_F(PhysicsTest, ForceModesChangeVelocityByMassAndStep) {
    struct Case {
        ForceMode mode;
        float expectedSpeed; // after one 0.02 s step of (10, 0, 0) on 2 kg
    };
    // Force and Acceleration are spread over the step, Impulse and VelocityChange are not; Force
    // and Impulse are divided by the mass. That gives 0.1, 0.2, 5 and 10.
    for (Case c : {Case{ForceMode::Force, 10.0f / 2 * 0.02f}, Case{ForceMode::Acceleration, 10.0f * 0.02f},
                   Case{ForceMode::Impulse, 10.0f / 2}, Case{ForceMode::VelocityChange, 10.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody& rb = FloatingBody(*this, {0, 0, 0}, 2);
        rb.AddForce({10, 0, 0}, c.mode);
        World().Step(0.02f);
        EXPECT_NEAR(rb.Velocity().x, c.expectedSpeed, 1e-4f);
        // Forces last one step; velocities stay.
        World().Step(0.02f);
        // A force that was not cleared would double the speed here, from 0.1 to 0.2 in the first
        // case.
        EXPECT_NEAR(rb.Velocity().x, c.expectedSpeed, 1e-4f);
        // The next case puts its body in the same place, where the two would collide.
        SceneObject::Destroy(&rb.GetObject());
    }
}

TEST_F(PhysicsTest, RelativeForceActsInTheBodysOwnFrameAndKinematicBodiesIgnoreForces) {
    Rigidbody& rb = FloatingBody(*this, {0, 0, 0});
    // A quarter turn about Y carries the body's +Z onto the world's +X, so a push of (0, 0, 3)
    // comes out as (3, 0, 0).
    rb.GetTransform().SetEulerAngles({0, 90, 0});
    rb.AddRelativeForce({0, 0, 3}, ForceMode::VelocityChange);
    ExpectNear(rb.Velocity(), {3, 0, 0}, 1e-4f);

    Rigidbody& still = FloatingBody(*this, {5, 0, 0});
    still.SetIsKinematic(true);
    still.AddForce({0, 100, 0}, ForceMode::Impulse);
    still.AddExplosionForce(100, {5, -1, 0}, 0, 0, ForceMode::Impulse);
    app.StepSeconds(0.5f);
    // The tolerance is 0: a kinematic body must not drift at all, though the impulse and the blast
    // from below would both throw a dynamic one upwards.
    ExpectNear(still.GetTransform().Position(), {5, 0, 0}, 0);
}

TEST_F(PhysicsTest, ExplosionFallsOffLinearlyToTheRadius) {
    struct Case {
        float distance, radius, upwards;
        Vec3 expected; // velocity of a 1 kg body at (distance, 0, 0) after an impulse of strength 10
    };
    // Each component of a unit vector at 45 degrees, about 0.707.
    const float r2 = std::sqrt(0.5f);
    // The expected speed is 10 * (1 - d / radius), directed from the blast centre to the body. In
    // the last row d is taken from the lowered centre (0, -1, 0): it is 1.414, the factor is 1 -
    // 1.414 / 4 = 0.646, and each component is 10 * 0.646 * 0.707 = 4.57.
    const Case cases[] = {
        {1, 0, 0, {10, 0, 0}},            // radius 0: full strength at any distance
        {30, 0, 0, {10, 0, 0}},           //
        {1, 4, 0, {7.5f, 0, 0}},          // a quarter of the way out
        {2, 4, 0, {5, 0, 0}},             // halfway
        {4, 4, 0, {0, 0, 0}},             // at the edge
        {5, 4, 0, {0, 0, 0}},             // outside
        {1, 0, 1, {10 * r2, 10 * r2, 0}}, // centre lowered by 1: thrown up and out at 45 degrees
        {1, 4, 1, {10 * (1 - std::sqrt(2.0f) / 4) * r2, 10 * (1 - std::sqrt(2.0f) / 4) * r2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "d=" << c.distance << " r=" << c.radius << " up=" << c.upwards);
        Rigidbody& rb = FloatingBody(*this, {c.distance, 0, 0});
        rb.AddExplosionForce(10, {0, 0, 0}, c.radius, c.upwards, ForceMode::Impulse);
        // Read without a step, since an impulse changes the velocity at once.
        ExpectNear(rb.Velocity(), c.expected, 1e-4f);
        SceneObject::Destroy(&rb.GetObject());
    }
    // As a force it acts over the next step.
    Rigidbody& rb = FloatingBody(*this, {2, 0, 0});
    // Halfway to the radius the strength is 5, which over 0.02 s on 1 kg gives a speed of 0.1.
    rb.AddExplosionForce(10, {0, 0, 0}, 4, 0, ForceMode::Force);
    World().Step(0.02f);
    EXPECT_NEAR(rb.Velocity().x, 5 * 0.02f, 1e-5f);
}

TEST_F(PhysicsTest, KinematicMovePositionPushesADynamicBody) {
    Ground();
    auto& plow = Box({-2, 0.5f, 0}, {0.5f, 1, 2}, false, "Plow");
    auto& kin = plow.AddComponent<Rigidbody>();
    kin.SetIsKinematic(true);
    // Added after the Rigidbody, which Pusher looks up on its own object at every fixed step.
    plow.AddComponent<Pusher>();
    auto& ball = Ball({0, 0.5f, 0});
    app.StepSeconds(2);
    // The plow went exactly where it was sent; the ball was shoved ahead of it and rolls on.
    float plowX = plow.GetTransform().Position().x;
    EXPECT_GT(plowX, 2.0f);
    // The plow is 0.5 thick and the ball's radius is 0.5, so their centres are 0.75 apart when
    // they touch; 0.5 leaves some slack.
    EXPECT_GT(ball.GetTransform().Position().x, plowX + 0.5f);
    EXPECT_GT(ball.GetComponent<Rigidbody>()->Velocity().x, 1.0f);
    EXPECT_NEAR(plow.GetTransform().Position().y, 0.5f, 1e-6f);
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndDynamicOneIsTeleported) {
    auto& parent = SceneObject::Create("Mover");
    auto& child = Ball({0, 0, 0}, 0.5f, true, "Rider");
    child.GetTransform().SetParent(&parent.GetTransform());
    auto* kin = child.GetComponent<Rigidbody>();
    kin->SetIsKinematic(true);
    parent.GetTransform().SetPosition({3, 0, 0});
    RaycastHit hit;
    // Cast before any step: moving the parent alone must carry the child's collider along.
    ASSERT_TRUE(Physics::Raycast(Ray({3, 5, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.rigidbody.Get(), kin);
    app.StepSeconds(0.1f);
    ExpectNear(kin->Position(), {3, 0, 0}, 1e-5f);

    Rigidbody& rb = FloatingBody(*this, {0, 10, 0});
    rb.SetVelocity({1, 0, 0});
    rb.GetTransform().SetPosition({0, 20, 0});
    World().Step(0.02f);
    // The teleport sets the place but keeps the velocity, so the step adds 1 * 0.02 along X to the
    // new position.
    ExpectNear(rb.GetTransform().Position(), {0.02f, 20, 0}, 1e-4f);
    ExpectNear(rb.Velocity(), {1, 0, 0}, 1e-5f);
}

TEST_F(PhysicsTest, DetachedPieceTurnedDynamicKeepsItsWorldPose) {
    // A bottle standing turned and scaled; its broken variant's pieces are kinematic until it breaks.
    auto& bottle = SceneObject::Create("Bottle");
    bottle.GetTransform().SetPosition({4, 1, 7});
    bottle.GetTransform().SetEulerAngles({0, 35, 10});
    bottle.GetTransform().SetLocalScale({2, 2, 2});
    auto& variant = SceneObject::Create("Variant", &bottle.GetTransform());
    // The piece is built under an inactive parent, so its body first becomes active with the whole
    // bottle's position, rotation and scale above it.
    variant.SetActive(false);
    auto& piece = SceneObject::Create("Piece", &variant.GetTransform());
    piece.GetTransform().SetLocalPosition({0.2f, 0.3f, -0.1f});
    piece.GetTransform().SetLocalEulerAngles({15, 0, 40});
    piece.AddComponent<BoxCollider>().SetSize({0.2f, 0.1f, 0.3f});
    auto& rb = piece.AddComponent<Rigidbody>();
    rb.SetIsKinematic(true);
    rb.SetUseGravity(false);

    variant.SetActive(true);
    // Taken while the piece still hangs under the bottle; detaching it and turning it dynamic must
    // both leave this pose alone.
    const Vec3 worldPosition = piece.GetTransform().Position();
    const Quat worldRotation = piece.GetTransform().Rotation();
    piece.GetTransform().SetParent(nullptr);
    rb.SetIsKinematic(false);

    ExpectNear(rb.Position(), worldPosition, 1e-5f);
    // Gravity is off, so a step that moves the piece would reveal a stale pose held by the physics
    // side.
    World().Step(0.02f);
    ExpectNear(piece.GetTransform().Position(), worldPosition, 1e-5f);
    EXPECT_LT(math::Angle(piece.GetTransform().Rotation(), worldRotation), 0.01f);
    EXPECT_LT(math::Angle(rb.Rotation(), worldRotation), 0.01f);
    // The collider kept the world size it had under the scaled parent.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(worldPosition + Vec3(0, 5, 0), {0, -1, 0}), hit));
    EXPECT_EQ(hit.rigidbody.Get(), &rb);
    // Under the scale of 2 the box measures 0.4 x 0.2 x 0.6. A ray through its centre meets the
    // surface between 0.1 (the smallest half size) and 0.37 (half the diagonal) above it, however
    // the box is turned, and the two bounds enclose that range.
    EXPECT_GT(hit.point.y, worldPosition.y + 0.05f);
    EXPECT_LT(hit.point.y, worldPosition.y + 0.4f);
}

TEST_F(PhysicsTest, GravityDragAndSleep) {
    Rigidbody& floating = FloatingBody(*this, {0, 10, 0});
    auto& falling = *Ball({5, 10, 0}).GetComponent<Rigidbody>();
    auto& dragged = FloatingBody(*this, {10, 10, 0});
    dragged.SetDrag(1);
    dragged.SetVelocity({10, 0, 0});
    EXPECT_EQ(World().Gravity(), Vec3(0, -9.81f, 0));
    // Fifty steps of 0.02 s make one second.
    for (int i = 0; i < 50; ++i)
        World().Step(0.02f);
    EXPECT_EQ(floating.GetTransform().Position(), Vec3(0, 10, 0));
    EXPECT_NEAR(falling.Velocity().y, -9.81f, 1e-3f);
    // Stepping adds each step's velocity before moving, so the fall is about 5.00 units instead of
    // the exact 4.905; the tolerance covers the difference.
    EXPECT_NEAR(falling.GetTransform().Position().y, 10 - 0.5f * 9.81f, 0.15f);
    // Drag divides the speed by 1 + 1 * 0.02 in each step, leaving about 3.72 after 50. The
    // tolerance is tight enough to rule out the continuous e^-1 decay, which gives 3.68.
    EXPECT_NEAR(dragged.Velocity().x, 10 * std::pow(1 / 1.02f, 50.0f), 1e-2f);

    // Added only now, so that the second of free fall above is undisturbed.
    Ground();
    app.StepSeconds(6);
    EXPECT_TRUE(falling.IsSleeping());
    falling.AddForce({0, 5, 0}, ForceMode::VelocityChange);
    // The push itself must wake the body, as no step runs in between.
    EXPECT_FALSE(falling.IsSleeping());
}

TEST_F(PhysicsTest, RemovingTheBodyLeavesItsCollidersStaticAndParentBodiesTakeThemOver) {
    auto& outer = SceneObject::Create("Outer");
    auto& outerBody = outer.AddComponent<Rigidbody>();
    outerBody.SetIsKinematic(true);
    auto& inner = Ball({0, 0, 0}, 0.5f, true, "Inner");
    inner.GetTransform().SetParent(&outer.GetTransform());
    auto* collider = inner.GetComponent<Collider>();
    auto* innerBody = inner.GetComponent<Rigidbody>();
    EXPECT_EQ(collider->AttachedRigidbody(), innerBody);

    // Destroys the component, not the object: the collider lives on and goes to the next enabled
    // body up the hierarchy.
    SceneObject::Destroy(innerBody);
    EXPECT_EQ(collider->AttachedRigidbody(), &outerBody);
    outerBody.SetEnabled(false);
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider.Get(), collider);
    // With no enabled body above it the collider still stops rays, but as a static one.
    EXPECT_FALSE(hit.rigidbody);
    outerBody.SetEnabled(true);
    EXPECT_EQ(collider->AttachedRigidbody(), &outerBody);
}

TEST_F(PhysicsTest, ShapesFollowSizeCentreAndScale) {
    auto& o = SceneObject::Create("Shape");
    auto& capsule = o.AddComponent<CapsuleCollider>();
    auto top = [] {
        RaycastHit hit;
        // A miss returns -100, which fails each height check below.
        return Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit) ? hit.point.y : -100.0f;
    };
    EXPECT_NEAR(top(), 1.0f, 1e-3f); // height 2 along Y
    capsule.SetDirection(2);
    EXPECT_NEAR(top(), 0.5f, 1e-3f); // lying along Z: the radius is on top
    capsule.SetCenter({0, 1, 0});
    EXPECT_NEAR(top(), 1.5f, 1e-3f);
    // The capsule lies along Z, so X is a cross axis and its scale of 3 makes the radius 1.5. The
    // centre stays at y = 1 because the Y scale is 1.
    o.GetTransform().SetLocalScale({3, 1, 1});
    EXPECT_NEAR(top(), 1 + 1.5f, 1e-3f); // radius scaled by the largest cross-axis scale
    capsule.SetRadius(0.1f);
    EXPECT_NEAR(top(), 1 + 0.3f, 1e-3f);
}

TEST_F(PhysicsTest, BodyKeptBetweenScenesMovesToTheKeptWorldAndGoesOnFalling) {
    auto& ball = Ball({0, 50, 0}, 0.5f, true, "Keeper");
    SceneManager::KeepBetweenScenes(ball);
    app.StepSeconds(0.1f);
    PhysicsWorld* kept = SceneManager::KeptScene().FindService<PhysicsWorld>();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->BodyCount(), 1u);
    EXPECT_EQ(World().BodyCount(), 0u);

    app.LoadEmptyScene("Tests/Other");
    float y = ball.GetTransform().Position().y;
    app.StepSeconds(0.5f);
    // Falling from rest for 0.5 s covers about 1.2 units, so a drop of more than 1 means gravity
    // kept acting after the scene change.
    EXPECT_LT(ball.GetTransform().Position().y, y - 1.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 100, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(&hit.collider->GetObject(), &ball);
}

TEST_F(PhysicsTest, KinematicMoveRotationTurnsTheBodyDuringTheStep) {
    auto& o = Box({0, 0, 0}, {2, 0.2f, 0.2f}, false, "Bar");
    auto& rb = o.AddComponent<Rigidbody>();
    rb.SetIsKinematic(true);
    const Quat target = math::Euler(0, 0, 90);
    rb.MoveRotation(target);
    EXPECT_LT(math::Angle(o.GetTransform().Rotation(), Quat(1, 0, 0, 0)), 1e-3f); // not before the step
    World().Step(0.02f);
    EXPECT_LT(math::Angle(o.GetTransform().Rotation(), target), 1e-3f);
    // Standing upright now: a ray from above meets its end 1 unit up.
    RaycastHit hit;
    // The bar is 2 long and centred on the origin, so upright it reaches y = 1; lying flat it
    // would be hit at 0.1.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-2f); // Bullet's ray against a turned box is good to a few mm
    // A quarter turn within one 0.02 s step is about 78.5 radians per second.
    EXPECT_NEAR(rb.AngularVelocity().z, math::Pi / 2 / 0.02f, 1.0f);
}
