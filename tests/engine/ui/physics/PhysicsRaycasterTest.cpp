/*
 * Checks that touches on the screen reach objects in the 3D world. A camera object carrying a
 * PhysicsRaycaster lets a screen point hit box colliders, and the Clicks component on the box
 * counts what arrives. The tests look at the route from both ends: Tap drives whole presses
 * through to the handlers, while EventSystem::RaycastAll lists the hits without pressing. Scenes
 * are built first and then stepped, before a point is projected or tapped.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/physics/PhysicsRaycaster.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

struct Clicks : Component, IPointerDownHandler, IPointerClickHandler {
    int downs = 0, clicks = 0;
    Vec3 lastPoint{0, 0, 0};
    void OnPointerDown(PointerEventData& d) override {
        ++downs;
        lastPoint = d.pointerCurrentRaycast.worldPosition;
    }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class PhysicsRaycasterTest : public ui_test::UiFixture {};

TEST_F(PhysicsRaycasterTest, ACollidersObjectIsPressedThroughTheMainCameraRay) {
    SceneObject& cam = SceneObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    cam.AddComponent<PhysicsRaycaster>();
    SceneObject& ball = SceneObject::Create("Ball");
    ball.GetTransform().SetPosition({0, 0, 10});
    ball.AddComponent<BoxCollider>();
    auto& rec = ball.AddComponent<Clicks>();
    app->Step(2);

    // Projecting the ball's own position gives a tap point that holds for whatever screen size and
    // field of view the camera has.
    const Vec3 screen = cam.GetComponent<Camera>()->WorldToScreenPoint({0, 0, 10});
    Tap({screen.x, screen.y});
    EXPECT_EQ(rec.downs, 1);
    EXPECT_EQ(rec.clicks, 1);
    // The box is centred at z = 10 and reaches half a unit towards the camera, so the ray enters
    // it at 10 - 0.5 = 9.5.
    EXPECT_NEAR(rec.lastPoint.z, 9.5f, 1e-3f) << "the hit is on the box's near face";

    auto hits = EventSystem::Current().RaycastAll({screen.x, screen.y});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_TRUE(hits[0].isWorld);
    EXPECT_EQ(hits[0].gameObject.Get(), &ball);

    Tap({10, 10}); // off the box
    EXPECT_EQ(rec.downs, 1);

    // An interface element over the ball shields it.
    ImageAt("Panel", {0, 0}, {1080, 1920});
    app->Step();
    Tap({screen.x, screen.y});
    EXPECT_EQ(rec.downs, 1);
}

TEST_F(PhysicsRaycasterTest, SeveralCamerasRouteAtOnceAndEachLeavesAlone) {
    // Two cameras side by side, each looking at its own box; the second box is further away.
    auto camera = [&](const std::string& name, Vec3 pos) -> PhysicsRaycaster& {
        SceneObject& cam = SceneObject::Create(name);
        cam.GetTransform().SetPosition(pos);
        cam.AddComponent<Camera>();
        return cam.AddComponent<PhysicsRaycaster>();
    };
    // The boxes stand 100 units apart, each 10 or 20 ahead of its own camera, so a hit on both has
    // to come from two separate rays.
    auto box = [&](const std::string& name, Vec3 pos) -> Clicks& {
        SceneObject& b = SceneObject::Create(name);
        b.GetTransform().SetPosition(pos);
        b.AddComponent<BoxCollider>();
        return b.AddComponent<Clicks>();
    };
    PhysicsRaycaster& left = camera("Left Camera", {0, 0, 0});
    PhysicsRaycaster& right = camera("Right Camera", {100, 0, 0});
    Clicks& nearBox = box("Near", {0, 0, 10});
    Clicks& farBox = box("Far", {100, 0, 20});
    app->Step(2);
    const Vec2 centre{540, 960};
    // Casts afresh on each call, so the names reflect which cameras and raycasters are switched on
    // at that moment.
    auto hitNames = [&] {
        std::vector<std::string> out;
        for (auto& h : EventSystem::Current().RaycastAll(centre))
            out.push_back(h.gameObject->Name());
        return out;
    };

    EXPECT_EQ(hitNames(), (std::vector<std::string>{"Near", "Far"})) << "both cameras, nearest first";
    Tap(centre);
    EXPECT_EQ(nearBox.downs, 1);
    EXPECT_EQ(farBox.downs, 0);

    left.SetEnabled(false); // the right camera keeps routing
    Tap(centre);
    EXPECT_EQ(farBox.downs, 1);
    EXPECT_EQ(hitNames(), std::vector<std::string>{"Far"});

    // The left camera must be routing again here; otherwise destroying it below would change
    // nothing and prove nothing.
    left.SetEnabled(true);
    right.GetComponent<Camera>()->SetEnabled(false); // a camera switched off shows nothing to touch
    EXPECT_EQ(hitNames(), std::vector<std::string>{"Near"});
    right.GetComponent<Camera>()->SetEnabled(true);

    SceneObject::Destroy(&left.GetObject()); // destroyed: the right one is still there
    Tap(centre);
    // The far box's two presses are the tap made while the left raycaster was off and this one;
    // the near box still has just its first.
    EXPECT_EQ(farBox.downs, 2);
    EXPECT_EQ(nearBox.downs, 1);
}

} // namespace
