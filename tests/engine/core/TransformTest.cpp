#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {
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
    Quat composed =
        math::AngleAxis(40, math::Up) * math::AngleAxis(30, math::Right) * math::AngleAxis(50, math::Forward);
    EXPECT_NEAR(std::abs(glm::dot(q, composed)), 1.0f, 1e-6f);
}

TEST(EulerAngles, RoundTripsToAnEquivalentRotation) {
    const Vec3 cases[] = {{0, 0, 0},   {10, 20, 30},    {-45, 170, 5}, {89, 0, 0},
                          {0, 359, 0}, {60, -120, 200}, {-90, 30, 0}};
    for (const Vec3& e : cases) {
        Quat q = math::Euler(e);
        Vec3 back = math::EulerAngles(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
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
    ExpectNear(c.Position(), {12, 0, 0});
    ExpectNear(c.Forward(), {1, 0, 0});
    ExpectNear(c.LossyScale(), {2, 2, 2});
    ExpectNear(p.InverseTransformPoint(c.Position()), {0, 0, 1});

    c.SetPosition({10, 5, 0});
    ExpectNear(c.LocalPosition(), {0, 2.5f, 0});
    ExpectNear(glm::vec3(c.LocalToWorldMatrix() * glm::vec4(0, 0, 0, 1)), c.Position());
}

TEST_F(TransformTest, SetParentKeepsOrResetsTheWorldPose) {
    auto& a = SceneObject::Create("a");
    auto& b = SceneObject::Create("b");
    a.GetTransform().SetPosition({1, 2, 3});
    a.GetTransform().SetEulerAngles({0, 45, 0});
    b.GetTransform().SetPosition({0, 0, 5});

    b.GetTransform().SetParent(&a.GetTransform(), true);
    ExpectNear(b.GetTransform().Position(), {0, 0, 5});
    EXPECT_EQ(b.Parent(), &a);

    b.GetTransform().SetParent(nullptr, true);
    ExpectNear(b.GetTransform().Position(), {0, 0, 5});

    b.GetTransform().SetParent(&a.GetTransform(), false);
    ExpectNear(b.GetTransform().LocalPosition(), {0, 0, 5});
    EXPECT_NE(b.GetTransform().Position(), Vec3(0, 0, 5));

    // An object cannot become its own ancestor.
    a.GetTransform().SetParent(&b.GetTransform());
    EXPECT_EQ(a.Parent(), nullptr);
}

TEST_F(TransformTest, SiblingOrder) {
    auto& p = SceneObject::Create("p");
    auto& x = SceneObject::Create("x", &p.GetTransform());
    auto& y = SceneObject::Create("y", &p.GetTransform());
    EXPECT_EQ(y.GetTransform().GetSiblingIndex(), 1);
    y.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(&p.Child(0), &y);
    EXPECT_EQ(x.GetTransform().GetSiblingIndex(), 1);
}
