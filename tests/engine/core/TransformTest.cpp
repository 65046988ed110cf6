/*
 * Checks rotation conventions, pose arithmetic between parents and children, sibling order and the
 * cached world values of Transform. The central test builds the same small hierarchy for each
 * case, reads it to fill the caches, applies a change and compares the results with values worked
 * out from local data alone. Further tests hold the local and world setters against each other,
 * cover an axis scaled to zero, and check the version counters that signal a changed world pose.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {
// The tolerance is absolute and applies to each axis separately, so larger coordinates get no
// extra slack.
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
struct TransformTest : ::testing::Test {
    testing_support::TestApp app;
    void SetUp() override { app.LoadEmptyScene(); }
};
} // namespace

TEST(EulerAngles, ConventionYawPitchRoll) {
    // Yaw turns forward (+Z) to the right (+X); positive pitch looks down; roll spins about forward.
    ExpectNear(math::Euler(0, 90, 0) * math::Forward, {1, 0, 0});
    ExpectNear(math::Euler(90, 0, 0) * math::Forward, {0, -1, 0});
    ExpectNear(math::Euler(0, 0, 90) * math::Right, {0, 1, 0});
    // Roll applies first, then pitch, then yaw.
    Quat q = math::Euler(30, 40, 50);
    // Quaternion products act from right to left, so the rightmost factor, the roll of 50, turns
    // the vector first.
    Quat composed =
        math::AngleAxis(40, math::Up) * math::AngleAxis(30, math::Right) * math::AngleAxis(50, math::Forward);
    // q and -q are the same rotation, so the dot product of two equal rotations may be 1 or -1;
    // hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(q, composed)), 1.0f, 1e-6f);
}

TEST(EulerAngles, RoundTripsToAnEquivalentRotation) {
    // Pitch -90 is the pole, where yaw and roll turn about the same axis and the angles are no
    // longer unique; 89 lies just beside it. The negative inputs have to come back within 0 to
    // 360.
    const Vec3 cases[] = {{0, 0, 0},   {10, 20, 30},    {-45, 170, 5}, {89, 0, 0},
                          {0, 359, 0}, {60, -120, 200}, {-90, 30, 0}};
    for (const Vec3& e : cases) {
        Quat q = math::Euler(e);
        Vec3 back = math::EulerAngles(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // Compares the rotations and not the angles: -45 cannot come back as -45 within the range
        // above, and different triples can describe one rotation.
        EXPECT_LT(math::Angle(q, math::Euler(back)), 0.05f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    auto& parent = SceneObject::Create("p");
    auto& child = SceneObject::Create("c", &parent.GetTransform());
    Transform& p = parent.GetTransform();
    Transform& c = child.GetTransform();
    p.SetPosition({10, 0, 0});
    p.SetEulerAngles({0, 90, 0});
    p.SetLocalScale({2, 2, 2});
    c.SetLocalPosition({0, 0, 1});
    // The offset (0, 0, 1) is doubled to (0, 0, 2), turned by the yaw of 90 to (2, 0, 0) and moved
    // by (10, 0, 0), which gives (12, 0, 0).
    ExpectNear(c.Position(), {12, 0, 0});
    ExpectNear(c.Forward(), {1, 0, 0});
    ExpectNear(c.LossyScale(), {2, 2, 2});
    ExpectNear(p.InverseTransformPoint(c.Position()), {0, 0, 1});

    c.SetPosition({10, 5, 0});
    // The way back: (10, 5, 0) less the parent's position is (0, 5, 0), yaw leaves Y alone, and
    // dividing by the scale of 2 gives 2.5.
    ExpectNear(c.LocalPosition(), {0, 2.5f, 0});
    ExpectNear(glm::vec3(c.LocalToWorldMatrix() * glm::vec4(0, 0, 0, 1)), c.Position());
}

TEST_F(TransformTest, SetParentKeepsOrResetsTheWorldPose) {
    auto& a = SceneObject::Create("a");
    auto& b = SceneObject::Create("b");
    a.GetTransform().SetPosition({1, 2, 3});
    a.GetTransform().SetEulerAngles({0, 45, 0});
    b.GetTransform().SetPosition({0, 0, 5});

    // With true the world pose stays, so the local values have to be worked out anew against the
    // parent.
    b.GetTransform().SetParent(&a.GetTransform(), true);
    ExpectNear(b.GetTransform().Position(), {0, 0, 5});
    EXPECT_EQ(b.Parent(), &a);

    b.GetTransform().SetParent(nullptr, true);
    ExpectNear(b.GetTransform().Position(), {0, 0, 5});

    // With false the local (0, 0, 5) stays and is now read in a's space: the yaw of 45 and the
    // offset (1, 2, 3) take it to about (4.54, 2, 6.54).
    b.GetTransform().SetParent(&a.GetTransform(), false);
    ExpectNear(b.GetTransform().LocalPosition(), {0, 0, 5});
    EXPECT_NE(b.GetTransform().Position(), Vec3(0, 0, 5));

    // An object cannot become its own ancestor.
    a.GetTransform().SetParent(&b.GetTransform());
    // b is still a child of a here, so the request would have closed a loop; a stays a root.
    EXPECT_EQ(a.Parent(), nullptr);
}

TEST_F(TransformTest, SiblingOrder) {
    auto& p = SceneObject::Create("p");
    auto& x = SceneObject::Create("x", &p.GetTransform());
    auto& y = SceneObject::Create("y", &p.GetTransform());
    EXPECT_EQ(y.GetTransform().GetSiblingIndex(), 1);
    // Moving y to the front pushes x from index 0 to 1.
    y.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(&p.Child(0), &y);
    EXPECT_EQ(x.GetTransform().GetSiblingIndex(), 1);
}

// ---- cached world values ----

namespace {

// The world matrix from local values alone, walking the parents: what every cached value must agree with.
Mat4 ReferenceMatrix(const Transform& t) {
    Mat4 m = t.LocalMatrix();
    // Each parent is multiplied on from the left, so the leaf ends up with root * mid * leaf.
    for (const Transform* p = t.Parent(); p; p = p->Parent())
        m = p->LocalMatrix() * m;
    return m;
}

// Multiplies the local rotations alone. Taking the rotation out of the world matrix would not do,
// since uneven scale above a turned child skews its axes. Normalizing removes the rounding error
// that the products build up.
Quat ReferenceRotation(const Transform& t) {
    Quat q = t.LocalRotation();
    for (const Transform* p = t.Parent(); p; p = p->Parent())
        q = p->LocalRotation() * q;
    return glm::normalize(q);
}

// Multiplies axis by axis and ignores rotation, so under a turned and unevenly scaled parent it is
// no exact world scale; LossyScale is held to this same rule.
Vec3 ReferenceScale(const Transform& t) {
    Vec3 s = t.LocalScale();
    for (const Transform* p = t.Parent(); p; p = p->Parent())
        s = p->LocalScale() * s;
    return s;
}

// Holds the world values and the conversions of one transform against the references. The trace
// adds the case and the object to a failure, since these checks run for many of both.
void ExpectMatches(const Transform& t, const std::string& label) {
    SCOPED_TRACE(label + " / " + t.GetObject().Name());
    Mat4 m = ReferenceMatrix(t);
    // Column 3 of the matrix holds the translation.
    ExpectNear(t.Position(), Vec3(m[3]));
    EXPECT_NEAR(std::abs(glm::dot(t.Rotation(), ReferenceRotation(t))), 1.0f, 1e-5f);
    ExpectNear(t.LossyScale(), ReferenceScale(t));
    for (int c = 0; c < 4; ++c)
        ExpectNear(Vec3(t.LocalToWorldMatrix()[c]), Vec3(m[c]));
    ExpectNear(t.TransformPoint({1, 2, 3}), Vec3(m * Vec4(1, 2, 3, 1)));
    // Sends a known point out through the reference matrix and expects it back, which works only
    // while no axis is scaled to zero.
    ExpectNear(t.InverseTransformPoint(Vec3(m * Vec4(-2, 1, 4, 1))), {-2, 1, 4});
    // A w of 0 leaves the translation out, so vectors are turned and scaled but not moved.
    ExpectNear(t.TransformVector({0, 1, 0}), Vec3(m * Vec4(0, 1, 0, 0)));
    ExpectNear(t.InverseTransformVector(Vec3(m * Vec4(3, 0, 1, 0))), {3, 0, 1});
}

// root - mid - leaf, and a second root with a child of its own; every node read (so cached) before a change.
struct Hierarchy {
    // Members are initialised in the order of their declaration, and a child is created with its
    // parent's Transform, so parents have to be declared before their children.
    Transform& root = SceneObject::Create("root").GetTransform();
    Transform& mid = SceneObject::Create("mid", &root).GetTransform();
    Transform& leaf = SceneObject::Create("leaf", &mid).GetTransform();
    Transform& other = SceneObject::Create("other").GetTransform();
    Transform& otherChild = SceneObject::Create("otherChild", &other).GetTransform();

    Hierarchy() {
        root.SetLocalPosition({1, 2, 3});
        root.SetLocalEulerAngles({0, 30, 0});
        root.SetLocalScale({2, 2, 2});
        mid.SetLocalPosition({0, 1, 0});
        mid.SetLocalEulerAngles({20, 0, 10});
        leaf.SetLocalPosition({0, 0, 2});
        leaf.SetLocalScale({1, 3, 1});
        other.SetLocalPosition({-5, 0, 0});
        other.SetLocalEulerAngles({0, -90, 0});
        otherChild.SetLocalPosition({1, 0, 1});
        ReadAll();
    }
    // The order matters to callers: the version test indexes by it, and walking it backwards
    // reaches children before their parents.
    std::vector<Transform*> All() { return {&root, &mid, &leaf, &other, &otherChild}; }
    // Calls the getters just for their effect on the caches. With nothing cached, a change that
    // failed to invalidate a value would go unnoticed.
    void ReadAll() {
        for (Transform* t : All()) {
            (void)t->Position();
            (void)t->WorldToLocalMatrix();
        }
    }
};

} // namespace

TEST_F(TransformTest, CachedWorldValuesFollowEveryKindOfChange) {
    struct Case {
        const char* name;
        std::function<void(Hierarchy&)> change;
    };
    const Case cases[] = {
        {"root local position",
         [](Hierarchy& h) {
             h.root.SetLocalPosition({4, 0, -1});
         }},
        {"root local rotation",
         [](Hierarchy& h) {
             h.root.SetLocalEulerAngles({10, 70, 0});
         }},
        {"root local scale",
         [](Hierarchy& h) {
             // Uneven scale above the turned mid shears its world matrix, which a position,
             // rotation and scale could not express together.
             h.root.SetLocalScale({1, 0.5f, 2});
         }},
        {"mid world position",
         [](Hierarchy& h) {
             h.mid.SetPosition({7, 7, 7});
         }},
        {"mid world rotation", [](Hierarchy& h) { h.mid.SetRotation(math::Euler(0, 0, 45)); }},
        {"mid position and rotation",
         [](Hierarchy& h) {
             h.mid.SetPositionAndRotation({0, -3, 2}, math::Euler(5, 15, 25));
         }},
        {"mid local position and rotation",
         [](Hierarchy& h) {
             h.mid.SetLocalPositionAndRotation({1, 1, 1}, math::Euler(0, 90, 0));
         }},
        {"mid rotated in place",
         [](Hierarchy& h) {
             h.mid.Rotate({0, 40, 0});
         }},
        {"mid rotated about an axis",
         [](Hierarchy& h) {
             h.mid.Rotate({1, 0, 0}, 30, Transform::Space::World);
         }},
        {"mid translated",
         [](Hierarchy& h) {
             h.mid.Translate({0, 0, 3});
         }},
        {"mid looks at a point",
         [](Hierarchy& h) {
             h.mid.LookAt({10, 0, 10});
         }},
        {"leaf scale",
         [](Hierarchy& h) {
             h.leaf.SetLocalScale({2, 2, 0.5f});
         }},
        {"mid moved under other, pose kept", [](Hierarchy& h) { h.mid.SetParent(&h.other, true); }},
        {"mid moved under other, local pose kept", [](Hierarchy& h) { h.mid.SetParent(&h.other, false); }},
        {"mid made a root", [](Hierarchy& h) { h.mid.SetParent(nullptr, false); }},
        {"other moved under leaf", [](Hierarchy& h) { h.other.SetParent(&h.leaf, false); }},
        // The new parent changed after its last read: the moved subtree must not keep a pose from before.
        {"reparented under a parent that changed unread",
         [](Hierarchy& h) {
             h.other.SetLocalPosition({0, 9, 0});
             h.mid.SetParent(&h.other, false);
         }},
        {"sibling order",
         [](Hierarchy& h) { h.otherChild.SetParent(&h.mid, false), h.leaf.SetAsLastSibling(); }},
    };
    // Three rounds for each case: after the change itself, after a further move of root, and after
    // root and other were read for their pose alone.
    for (const Case& c : cases) {
        app.LoadEmptyScene();
        Hierarchy h;
        c.change(h);
        for (Transform* t : h.All())
            ExpectMatches(*t, c.name);
        // A second change after reads must be seen too.
        h.ReadAll();
        // Where mid no longer hangs below root, it has to stay put; the references follow the
        // current parents, so the same check covers both outcomes.
        h.root.SetLocalPosition(h.root.LocalPosition() + Vec3(0, 1, 0));
        for (Transform* t : h.All())
            ExpectMatches(*t, std::string(c.name) + ", then the root moved");
        // Roots read for their pose alone, then the descendants first: a matrix built only on demand must
        // still be there for the children that compose with it.
        h.root.SetLocalPosition(h.root.LocalPosition() + Vec3(0, 0, 1));
        h.other.SetLocalEulerAngles({0, 45, 0});
        (void)h.root.Position();
        (void)h.other.Rotation();
        // Kept in a variable because All returns a new vector on each call, and rbegin and rend
        // must come from the same one.
        const std::vector<Transform*> all = h.All();
        for (auto t = all.rbegin(); t != all.rend(); ++t)
            ExpectMatches(**t, std::string(c.name) + ", roots read for their pose only");
    }
}

TEST_F(TransformTest, LocalMatrixIsTranslateRotateScale) {
    Transform& t = SceneObject::Create("t").GetTransform();
    t.SetLocalPosition({3, -2, 5});
    t.SetLocalEulerAngles({25, -60, 130});
    t.SetLocalScale({0.5f, 2, -3});
    // The rightmost factor applies first, so a point is scaled, then rotated, then moved.
    const Mat4 expected = glm::scale(
        glm::translate(Mat4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()), t.LocalScale());
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(t.LocalMatrix()[c][r], expected[c][r], 1e-6f) << c << "," << r;
}

TEST_F(TransformTest, LocalAndWorldSettersAgree) {
    Hierarchy h;
    h.leaf.SetPosition({3, -1, 4});
    ExpectNear(h.leaf.Position(), {3, -1, 4});
    // The stored local position is relative to mid, so mid has to map it back to the requested
    // world point.
    ExpectNear(h.mid.TransformPoint(h.leaf.LocalPosition()), {3, -1, 4});
    h.leaf.SetLocalPosition({0, 2, 0});
    ExpectNear(h.leaf.Position(), h.mid.TransformPoint({0, 2, 0}));

    const Quat world = math::Euler(10, 20, 30);
    h.leaf.SetRotation(world);
    EXPECT_NEAR(std::abs(glm::dot(h.leaf.Rotation(), world)), 1.0f, 1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(h.mid.Rotation() * h.leaf.LocalRotation(), world)), 1.0f, 1e-5f);

    // Both at once land where the two setters in a row land.
    Hierarchy g;
    // g starts with the same parents as h. That h.leaf was moved above makes no difference,
    // because both its position and its rotation are overwritten.
    g.leaf.SetPosition({1, 1, 1});
    g.leaf.SetRotation(world);
    h.leaf.SetPositionAndRotation({1, 1, 1}, world);
    ExpectNear(h.leaf.LocalPosition(), g.leaf.LocalPosition());
    EXPECT_NEAR(std::abs(glm::dot(h.leaf.LocalRotation(), g.leaf.LocalRotation())), 1.0f, 1e-6f);
}

TEST_F(TransformTest, AnAxisScaledToZeroInvertsToZero) {
    Hierarchy h;
    // Dividing by this zero would give infinities or NaN, which the loop below would catch.
    h.mid.SetLocalScale({1, 0, 1});
    Vec3 back = h.leaf.InverseTransformPoint({0, 0, 0});
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(std::isfinite(back[i]));
    // The leaf is not turned relative to mid, so mid's flattened Y is the leaf's Y as well.
    EXPECT_EQ(back.y, 0.0f);
    // Root's 2 times mid's (1, 0, 1) times the leaf's (1, 3, 1) gives (2, 0, 2).
    ExpectNear(h.leaf.LossyScale(), {2, 0, 2});
}

TEST_F(TransformTest, VersionsChangeWithTheWorldPoseAndOnlyThen) {
    Hierarchy h;
    // Indexed in the order of All: 0 root, 1 mid, 2 leaf, 3 other, 4 otherChild.
    auto versions = [&] {
        std::vector<std::uint64_t> v;
        for (Transform* t : h.All())
            v.push_back(t->WorldVersion());
        return v;
    };
    auto before = versions();
    // The count is shared by all transforms, so it is compared with an earlier reading and not
    // with a fixed number.
    std::uint64_t count = Transform::ChangeCount();
    h.ReadAll();
    EXPECT_EQ(versions(), before) << "reads change nothing";
    EXPECT_EQ(Transform::ChangeCount(), count);

    h.mid.SetLocalPosition({0, 5, 0});
    auto after = versions();
    EXPECT_EQ(after[0], before[0]) << "the parent did not move";
    EXPECT_NE(after[1], before[1]);
    EXPECT_NE(after[2], before[2]) << "a child moves with its parent";
    EXPECT_EQ(after[3], before[3]);
    EXPECT_EQ(after[4], before[4]);
    EXPECT_GT(Transform::ChangeCount(), count);

    // Changed again before anyone looked: still different from what was seen before.
    h.root.SetLocalPosition({0, 0, 0});
    EXPECT_NE(h.leaf.WorldVersion(), before[2]);
    (void)h.leaf.Position();
    std::uint64_t seen = h.leaf.WorldVersion();
    h.otherChild.SetParent(&h.mid, false);
    EXPECT_EQ(h.leaf.WorldVersion(), seen) << "a new sibling does not move it";
    h.root.SetLocalScale({1, 1, 1});
    EXPECT_NE(h.leaf.WorldVersion(), seen);

    // Read afresh, because the changes above have moved the count on.
    count = Transform::ChangeCount();
    h.leaf.SetPositionAndRotation({1, 2, 3}, math::Euler(0, 10, 0));
    EXPECT_EQ(Transform::ChangeCount(), count + 1) << "one change, not two";
}
