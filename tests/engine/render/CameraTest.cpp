/*
 * Checks the camera's projection in both directions, which camera counts as the main one, and
 * which objects a frame draws into which target. The projection tests call the camera directly and
 * compare screen points, rays and world points. The drawing tests call RecordDraws() before
 * app.Step() and then read the recorded passes. The fixture loads an empty scene for each test,
 * and the expected numbers rest on a default screen of 540 x 960. Tests that resize the screen
 * reset it, since its size is shared state.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/null/NullRenderServer.h"
#include "tests/support/DrawRecording.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// A null `target` means that the camera draws to the screen; otherwise the size of the texture
// replaces the screen size in the projection.
struct CameraCase {
    const char* name;
    Vec3 position;
    Vec3 euler;
    float fov;
    bool ortho;
    std::shared_ptr<RenderTexture> target;
};

class CameraFixture : public ::testing::Test {
protected:
    testing_support::TestApp app;
    void SetUp() override { app.LoadEmptyScene(); }
    Camera& MakeCamera(const CameraCase& c) {
        auto& o = SceneObject::Create(c.name);
        o.GetTransform().SetPosition(c.position);
        o.GetTransform().SetEulerAngles(c.euler);
        auto& cam = o.AddComponent<Camera>();
        cam.fieldOfView = c.fov;
        cam.orthographic = c.ortho;
        cam.SetTargetTexture(c.target);
        return cam;
    }
};

} // namespace

TEST_F(CameraFixture, ScreenPointRayRoundTripsThroughWorldToScreenPoint) {
    const CameraCase cases[] = {
        {"level", {0, 0, 0}, {0, 0, 0}, 60, false, nullptr},
        {"looking down the track", {0, 6, -10}, {30, 0, 0}, 50, false, nullptr},
        {"turned and rolled", {3, 2, 5}, {-10, 135, 20}, 75, false, nullptr},
        {"preview texture", {0, 0.5f, -3}, {5, 0, 0}, 30, false, std::make_shared<RenderTexture>(256, 512)},
        {"orthographic", {1, 10, 1}, {90, 0, 0}, 60, true, nullptr},
    };
    // These points include the screen's corner pixels and, with {128, 256}, the middle of the
    // preview texture. For that texture {270, 480} and {539, 959} lie outside the image, but the
    // mapping must hold there too.
    const Vec2 screenPoints[] = {{0, 0}, {270, 480}, {539, 959}, {10, 900}, {128, 256}};
    const float distances[] = {0.5f, 3.0f, 40.0f};
    for (const auto& c : cases) {
        Camera& cam = MakeCamera(c);
        for (Vec2 sp : screenPoints) {
            Ray ray = cam.ScreenPointToRay(sp);
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f) << c.name;
            for (float d : distances) {
                Vec3 world = ray.GetPoint(d);
                // x and y are in pixels and z is the depth in front of the camera.
                // ScreenToWorldPoint needs that depth to find the way back, since a pixel alone
                // only gives a ray.
                Vec3 back = cam.WorldToScreenPoint(world);
                EXPECT_NEAR(back.x, sp.x, 0.05f) << c.name << " at " << d;
                EXPECT_NEAR(back.y, sp.y, 0.05f) << c.name << " at " << d;
                EXPECT_GT(back.z, 0.0f) << c.name;
                // And back into the world at that depth.
                Vec3 again = cam.ScreenToWorldPoint(back);
                // Float errors grow with distance, so the tolerance does as well: 0.01 at 0.5
                // units, 0.03 at 3 and 0.4 at 40.
                EXPECT_NEAR(glm::distance(again, world), 0.0f, 1e-2f * std::max(1.0f, d)) << c.name;
            }
        }
        // Removed before the next case so that the cameras do not pile up in the scene. `cam` must
        // not be used after this.
        SceneObject::Destroy(&cam.GetObject());
    }
}

TEST_F(CameraFixture, ProjectionFollowsScreenConventions) {
    Camera& cam = MakeCamera({"cam", {0, 0, 0}, {0, 0, 0}, 60, false, nullptr});
    // Straight ahead lands in the middle; up is up and right is right (lower-left origin, y up).
    Vec3 centre = cam.WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, 270, 1e-3);
    EXPECT_NEAR(centre.y, 480, 1e-3);
    // Depth is in world units along the view axis, not a 0 to 1 depth-buffer value.
    EXPECT_NEAR(centre.z, 10, 1e-4);
    EXPECT_GT(cam.WorldToScreenPoint({0, 1, 10}).y, 480);
    EXPECT_GT(cam.WorldToScreenPoint({1, 0, 10}).x, 270);
    // The top edge of the view is half the vertical field of view above the axis.
    float top = std::tan(30 * math::Deg2Rad) * 10;
    // At 10 units ahead the half height is tan(30°) * 10 = 5.77, which must land on the top row,
    // 960.
    EXPECT_NEAR(cam.WorldToScreenPoint({0, top, 10}).y, 960, 0.05);
    // Behind the camera: negative depth, so callers can tell.
    EXPECT_LT(cam.WorldToScreenPoint({0, 0, -5}).z, 0);
    EXPECT_NEAR(cam.Aspect(), 540.0f / 960.0f, 1e-6);
}

// A camera with a narrowest aspect keeps the width it shows at that aspect on any narrower screen, and on a
// wider one shows what a plain camera shows.
TEST_F(CameraFixture, ANarrowestAspectKeepsTheViewsWidthOnTallerScreens) {
    // The destructor restores the screen size however the test ends, so a failure here does not
    // change the numbers of later tests.
    struct ResetScreen {
        ~ResetScreen() { engine::Screen::Reset(); }
    } resetScreen;
    Camera& cam = MakeCamera({"cam", {0, 0, 0}, {0, 0, 0}, 60, false, nullptr});
    cam.narrowestAspect = 9.0f / 16.0f;
    // The right edge of the view at 9:16, ten units ahead.
    const float halfWidth = std::tan(30 * math::Deg2Rad) * 10 * (9.0f / 16.0f);
    // This local type hides the engine's Screen inside the test, which is why the calls below
    // spell out engine::Screen.
    struct Screen {
        int width, height;
        bool widened;
    };
    // 9:16 is 0.5625. 540x960 is exactly that and 720x960 is 0.75, so both keep the set field;
    // 390x844 is 0.462 and 1080x2520 is 0.429, so both are widened.
    for (const Screen s : {Screen{540, 960, false}, Screen{390, 844, true}, Screen{1080, 2520, true},
                           Screen{720, 960, false}}) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        engine::Screen::SetSize(s.width, s.height);
        // halfWidth is 5.77 * 0.5625 = 3.25. At 390x844 a vertical field of 60 would show only
        // 2.67 to each side, so it has to open to about 70 degrees for this point to land on x =
        // 390.
        const Vec3 edge = cam.WorldToScreenPoint({halfWidth, 0, 10});
        if (s.widened) {
            EXPECT_NEAR(edge.x, static_cast<float>(s.width), 0.05f) << "the same width on screen";
        } else {
            EXPECT_NEAR(cam.WorldToScreenPoint({0, std::tan(30 * math::Deg2Rad) * 10, 10}).y,
                        static_cast<float>(s.height), 0.05f)
                << "the vertical field as set";
        }
        // Pointer rays follow the same projection.
        const Ray ray = cam.ScreenPointToRay(Vec2(edge.x, edge.y));
        // Solves for the distance at which the ray reaches z = 10, so the check holds wherever
        // along the line the ray begins. On 720x960 the edge point is x = 630, inside the screen,
        // and must still lead back to halfWidth.
        EXPECT_NEAR(ray.GetPoint((10.0f - ray.origin.z) / ray.direction.z).x, halfWidth, 1e-3f);
    }
    EXPECT_FLOAT_EQ(Camera::EffectiveFieldOfView(60, 0, 0.3f), 60) << "0: no widening";
}

TEST_F(CameraFixture, MainCameraIsTheLiveOneTaggedMainCamera) {
    // An untagged camera exists from the start, so the null results show that Main() does not fall
    // back on whatever camera it finds.
    Camera& other = MakeCamera({"other", {0, 0, 0}, {0, 0, 0}, 60, false, nullptr});
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& main = MakeCamera({"main", {0, 0, 0}, {0, 0, 0}, 60, false, nullptr});
    main.GetObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    (void)other;
}

TEST_F(CameraFixture, RenderTextureCameraDrawsIntoItsTargetBeforeTheScreen) {
    auto rt = std::make_shared<RenderTexture>(256, 256, 16);
    // Making a RenderTexture does not allocate anything on the render server yet; the first frame
    // that draws into it does.
    EXPECT_FALSE(rt->IsCreated());
    Camera& preview = MakeCamera({"preview", {0, 0, -3}, {0, 0, 0}, 30, false, rt});
    preview.backgroundColor = Color(0, 0, 0, 0);
    preview.depth = 5; // a high depth must not put it after the screen
    Camera& screen = MakeCamera({"screen", {0, 0, -10}, {0, 0, 0}, 60, false, nullptr});
    auto& ball = SceneObject::Create("ball");
    ball.AddComponent<MeshRenderer>(PrimitiveType::Sphere, Shading::Smooth, Material::Lit(Color(1, 0, 0)));
    // Recording has to begin before the step, as the passes are read from the server afterwards.
    auto& server = testing_support::RecordDraws();
    app.Step();

    ASSERT_TRUE(rt->IsCreated());
    ASSERT_EQ(server.Passes().size(), 2u);
    const auto& first = server.Passes()[0];
    // The texture's pass comes first although its camera has depth 5, so a screen pass that shows
    // the texture gets this frame's picture.
    EXPECT_EQ(first.desc.target, rt->Target(server));
    EXPECT_EQ(first.desc.width, 256);
    EXPECT_EQ(first.desc.height, 256);
    EXPECT_EQ(server.Targets().at(first.desc.target).depthBits, 16);
    ASSERT_EQ(first.meshes.size(), 1u);
    EXPECT_EQ(first.meshes[0].color, Color(1, 0, 0));
    // Target 0 is the screen, hence the default screen width of 540 in the next check.
    EXPECT_EQ(server.Passes()[1].desc.target, 0u);
    EXPECT_EQ(server.Passes()[1].desc.width, 540);

    rt->Release();
    EXPECT_FALSE(rt->IsCreated());
    // Release() must free the target on the server as well, not just mark the texture as not
    // created.
    EXPECT_EQ(server.LiveTargets(), 0u);
    (void)screen;
}

TEST_F(CameraFixture, CullingMaskAndLiveness) {
    Camera& cam = MakeCamera({"cam", {0, 0, -5}, {0, 0, 0}, 60, false, nullptr});
    // One bit per layer: bit 0 lets through layer 0, where new objects start, and leaves out layer
    // 5.
    cam.cullingMask = 1u << 0;
    auto& a = SceneObject::Create("default layer");
    a.AddComponent<MeshRenderer>(PrimitiveType::Box, Shading::Flat);
    auto& b = SceneObject::Create("layer 5");
    b.SetLayer(5);
    b.AddComponent<MeshRenderer>(PrimitiveType::Box, Shading::Flat);
    auto& c = SceneObject::Create("inactive");
    c.AddComponent<MeshRenderer>(PrimitiveType::Box, Shading::Flat);
    c.SetActive(false);
    auto& d = SceneObject::Create("destroyed");
    d.AddComponent<MeshRenderer>(PrimitiveType::Box, Shading::Flat);
    SceneObject::Destroy(&d);
    auto& server = testing_support::RecordDraws();
    app.Step();
    ASSERT_EQ(server.Passes().size(), 1u);
    // Four boxes were made and one is left: the others fail on the layer mask, on being inactive
    // and on being destroyed.
    EXPECT_EQ(server.Passes()[0].meshes.size(), 1u);
    EXPECT_EQ(RenderSystem::Get().Stats().drawCalls, 1);
    // One box: 6 faces of 2 triangles each.
    EXPECT_EQ(RenderSystem::Get().Stats().triangles, 12);
}

TEST_F(CameraFixture, RenderersOutsideTheViewAreCulled) {
    MakeCamera({"cam", {0, 0, 0}, {0, 0, 0}, 60, false, nullptr});
    struct Case {
        const char* name;
        Vec3 position;
        Vec3 scale;
        bool drawn;
    };
    // Ten units ahead the view reaches about 3.25 to each side, so a centre at x = 12 is outside
    // it. The large box is drawn because its size counts in the test, not just its centre.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, {1, 1, 1}, true},
        {"behind", {0, 0, -10}, {1, 1, 1}, false},
        {"far to the side", {50, 0, 10}, {1, 1, 1}, false},
        {"centre outside but big enough to reach in", {12, 0, 10}, {10, 10, 10}, true},
        {"past the far plane", {0, 0, 2000}, {1, 1, 1}, false},
    };
    auto& server = testing_support::RecordDraws();
    for (const auto& c : cases) {
        auto& o = SceneObject::Create(c.name);
        o.GetTransform().SetPosition(c.position);
        o.GetTransform().SetLocalScale(c.scale);
        o.AddComponent<MeshRenderer>(PrimitiveType::Box, Shading::Flat);
        app.Step();
        // With a single renderer in the scene, the mesh count tells whether this one was drawn.
        // The pass must exist even when its mesh list is empty, because at(0) throws without one.
        EXPECT_EQ(server.Passes().at(0).meshes.size(), c.drawn ? 1u : 0u) << c.name;
        SceneObject::Destroy(&o);
    }
}

namespace {
// `setUp` runs before the kept camera projects for the first time and `change` afterwards, so
// `setUp` can put the camera in the state that the change needs.
struct LensChange {
    const char* name;
    std::function<void(Camera&)> setUp;
    std::function<void(Camera&)> change;
};
} // namespace

// The camera keeps its matrices between calls; a change within the frame must be seen by the next call, as
// a camera that never projected before sees it.
TEST_F(CameraFixture, AKeptProjectionEqualsAFreshOneAfterAChangeInTheSameFrame) {
    const auto none = [](Camera&) {};
    const LensChange changes[] = {
        {"moved", none,
         [](Camera& c) {
             c.GetTransform().SetPosition({1, 2, -8});
         }},
        {"turned", none,
         [](Camera& c) {
             c.GetTransform().SetEulerAngles({25, -10, 5});
         }},
        {"its parent moved", none,
         [](Camera& c) {
             // The camera's own transform is not touched here, so a check of local values alone
             // would miss this change.
             c.GetTransform().Parent()->SetLocalPosition({0, 3, -2});
         }},
        {"a wider lens", none, [](Camera& c) { c.fieldOfView = 80; }},
        {"a nearer near plane", none, [](Camera& c) { c.nearClipPlane = 0.05f; }},
        {"orthographic", none, [](Camera& c) { c.orthographic = true; }},
        {"a larger orthographic view", [](Camera& c) { c.orthographic = true; },
         [](Camera& c) { c.orthographicSize = 9; }},
        {"the screen resized", none, [](Camera&) { Screen::SetSize(1080, 1200); }},
        {"another target texture",
         [](Camera& c) { c.SetTargetTexture(std::make_shared<RenderTexture>(256, 512)); },
         [](Camera& c) { c.SetTargetTexture(std::make_shared<RenderTexture>(300, 200)); }},
    };
    const Vec3 worldPoints[] = {{0, 0, 10}, {2, -1, 4}, {-3, 5, 30}};
    const Vec3 screenPoints[] = {{0, 0, 1}, {270, 480, 5}, {500, 100, 20}};
    for (const LensChange& c : changes) {
        SCOPED_TRACE(c.name);
        // The case that resizes the screen would otherwise pass its size on to the next one.
        Screen::Reset();
        // Two cameras built alike; only the kept one projects before the change.
        auto makeCamera = [&c]() -> Camera& {
            auto& rig = SceneObject::Create("rig");
            rig.GetTransform().SetPosition({0, 1, -1});
            // The camera hangs under a rig of its own, so a case can move the parent without
            // touching the other camera.
            auto& held = SceneObject::Create("held", &rig.GetTransform());
            held.GetTransform().SetLocalPosition({0, 4, -6});
            held.GetTransform().SetLocalEulerAngles({20, 0, 0});
            Camera& camera = held.AddComponent<Camera>();
            c.setUp(camera);
            return camera;
        };
        Camera& kept = makeCamera();
        Camera& fresh = makeCamera();
        // These two calls make the kept camera compute its matrices in both directions. `fresh`
        // must not project before the change, or it could hold stale matrices as well and the
        // comparison would prove nothing.
        const Vec3 pointBefore = kept.WorldToScreenPoint(worldPoints[1]);
        const Vec3 rayBefore = kept.ScreenPointToRay(screenPoints[1]).origin;
        c.change(kept);
        c.change(fresh);

        // A change without effect would let stale matrices pass, so one of the two results has to
        // differ. Both are needed: a nearer near plane leaves the screen point where it was and
        // shows only in the ray's origin.
        EXPECT_TRUE(kept.WorldToScreenPoint(worldPoints[1]) != pointBefore ||
                    kept.ScreenPointToRay(screenPoints[1]).origin != rayBefore)
            << "the change moves neither the point nor the ray";
        for (const Vec3& p : worldPoints)
            EXPECT_EQ(kept.WorldToScreenPoint(p), fresh.WorldToScreenPoint(p));
        for (const Vec3& s : screenPoints) {
            // Compared exactly, without a tolerance: both cameras run the same arithmetic on the
            // same inputs, so a difference means that one used old values.
            const Ray a = kept.ScreenPointToRay(s), b = fresh.ScreenPointToRay(s);
            EXPECT_EQ(a.origin, b.origin);
            EXPECT_EQ(a.direction, b.direction);
            EXPECT_EQ(kept.ScreenToWorldPoint(s), fresh.ScreenToWorldPoint(s));
        }
        EXPECT_EQ(kept.WorldToCameraMatrix(), fresh.WorldToCameraMatrix());
        EXPECT_EQ(kept.ProjectionMatrix(), fresh.ProjectionMatrix());
        // Destroys the rig, which takes the camera below it along.
        SceneObject::Destroy(&kept.GetTransform().Root().GetObject());
        SceneObject::Destroy(&fresh.GetTransform().Root().GetObject());
    }
    Screen::Reset();
}
