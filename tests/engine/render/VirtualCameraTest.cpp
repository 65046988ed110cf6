/*
 * Tests how a brain component drives the real camera from several virtual ones. The fixture puts
 * camera and brain on one object; Make adds virtual cameras, and each step lets the brain choose
 * one and move the real camera. From there the tests check choice by priority, blending,
 * following, aiming and timing within the frame. Results are read from the real camera, so a step
 * must come between a change and its check.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

class Brains : public ::testing::Test {
protected:
    testing_support::TestApp app;
    Camera* cam = nullptr;
    CameraBrain* brain = nullptr;
    Transform* target = nullptr;
    void SetUp() override {
        app.LoadEmptyScene();
        auto& c = SceneObject::Create("Main Camera");
        c.SetTag("MainCamera");
        cam = &c.AddComponent<Camera>();
        brain = &c.AddComponent<CameraBrain>();
        // One second, which the blend test relies on for its half-way and finished checks.
        brain->blendTime = 1.0f;
        target = &SceneObject::Create("follower").GetTransform();
    }
    VirtualCamera& Make(const char* name, int priority, Vec3 pos, float fov = 60) {
        auto& o = SceneObject::Create(name);
        // The object is placed before the component is added, so the virtual camera has its pose
        // from the start.
        o.GetTransform().SetPosition(pos);
        auto& v = o.AddComponent<VirtualCamera>();
        v.priority = priority;
        v.fieldOfView = fov;
        return v;
    }
    // Position of the real camera, not of a virtual one.
    Vec3 CamPos() const { return cam->GetTransform().Position(); }
};

} // namespace

TEST_F(Brains, TheHighestPriorityLiveCameraWinsAndTiesGoToTheLatest) {
    auto& board = Make("board", 20, {0, 5, -5}, 50);
    auto& follow = Make("follow", 10, {0, 3, 10}, 70);
    app.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &board);
    EXPECT_EQ(CamPos(), Vec3(0, 5, -5)) << "the first pose is taken without a blend";
    EXPECT_FLOAT_EQ(cam->fieldOfView, 50);

    board.SetEnabled(false);
    app.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &follow);
    // Same priority as follow but enabled later, so it wins the tie.
    auto& other = Make("other follow", 10, {4, 3, 10});
    app.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &other) << "equal priority: the one enabled last";
    board.SetEnabled(true);
    app.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &board);
}

TEST_F(Brains, ASwitchBlendsOverTheBlendTime) {
    auto& a = Make("a", 10, {0, 0, 0}, 40);
    // This step makes a the current pose; without it b would be the first camera and be taken with
    // no blend.
    app.Step();
    auto& b = Make("b", 20, {10, 0, 0}, 80);
    (void)b;
    app.StepSeconds(0.5f);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(CamPos().x, 5.0f, 0.6f) << "halfway through an ease-in-out blend is about halfway";
    EXPECT_GT(cam->fieldOfView, 45);
    EXPECT_LT(cam->fieldOfView, 75);
    // 1.1 s in total, past the 1 s blend, so the pose must be exactly that of b.
    app.StepSeconds(0.6f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(CamPos().x, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 80);
    (void)a;
}

TEST_F(Brains, FollowKeepsTheOffsetWithDamping) {
    auto& v = Make("follow", 10, {0, 0, 0});
    v.follow = target;
    v.followOffset = {0, 3, -6};
    v.damping = {0, 1, 1};
    app.Step();
    EXPECT_EQ(CamPos(), Vec3(0, 3, -6)) << "a camera that goes live snaps onto its target";
    // The camera's goal is now target plus offset, (2, 3, 4), so z has 10 units to go from -6.
    target->SetPosition({2, 0, 10});
    app.Step();
    EXPECT_FLOAT_EQ(CamPos().x, 2) << "no damping on x";
    EXPECT_GT(CamPos().z, -6);
    EXPECT_LT(CamPos().z, 4) << "damped on z";
    app.StepSeconds(1.0f);
    // One percent of those 10 units is 0.1, inside the tolerance of 0.2.
    EXPECT_NEAR(CamPos().z, 4.0f, 0.2f) << "99% of the way after the damping time";
    target->SetPosition({2, 0, 10});
    // v.follow still refers to the target here; from now on only the camera is read.
    SceneObject::Destroy(&target->GetObject());
    app.Step(); // a destroyed target leaves the camera where it was
    EXPECT_NEAR(CamPos().z, 4.0f, 0.2f);
}

TEST_F(Brains, LookAtTurnsTheCamera) {
    auto& v = Make("aim", 10, {0, 10, 0});
    v.lookAt = target;
    target->SetPosition({0, 0, 10});
    app.Step();
    Vec3 fwd = cam->GetTransform().Forward();
    // From (0, 10, 0) to the target is (0, -10, 10); a dot product of 1 between unit vectors means
    // the same direction.
    EXPECT_NEAR(glm::dot(fwd, glm::normalize(Vec3(0, -10, 10))), 1.0f, 1e-4f);
}

namespace {
// Stands in for world-anchored interface: reads the camera in LateUpdate.
class LateReader : public Component {
public:
    // Must be set before the first step, because LateUpdate uses it without a check.
    Ref<Camera> cam;
    Vec3 seen{0};

protected:
    void LateUpdate() override { seen = cam->GetTransform().Position(); }
};
} // namespace

TEST_F(Brains, LateUpdateSeesThisFramesPose) {
    brain->blendTime = 0; // a cut
    Make("a", 10, {1, 0, 0});
    auto& reader = SceneObject::Create("reader").AddComponent<LateReader>();
    reader.cam = cam;
    app.Step();
    // The reader would still see x = 1 if the camera moved only after LateUpdate.
    Make("b", 20, {7, 0, 0});
    app.Step();
    EXPECT_EQ(reader.seen, Vec3(7, 0, 0));
}
