/*
 * Builds small scenes of primitive parts, their colliders and camera-facing labels, then checks
 * them through getters, raycasts and recorded draw calls. The base fixture loads an empty scene
 * for each test, and a derived one adds a camera for the label tests. Those that look at drawn
 * text go through one helper, which renders a frame and picks out the batch that uses the font
 * atlas. Text geometry is measured along the camera's own axes, so the results do not depend on
 * how the camera is tilted. The asset reading test needs no scene and runs without a fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/assets/AssetReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/parts/Label.h"
#include "engine/parts/PartCollider.h"
#include "engine/parts/PrimitivePart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/null/NullRenderServer.h"
#include "tests/support/DrawRecording.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// gtest constructs a new fixture for every test, so no test sees objects left behind by another.
class Parts : public ::testing::Test {
protected:
    testing_support::TestApp app;
    void SetUp() override { app.LoadEmptyScene(); }
};

} // namespace

TEST_F(Parts, PrimitivePartIsAChildWithItsMeshMaterialAndPose) {
    auto& root = SceneObject::Create("Ball");
    root.GetTransform().SetPosition({10, 0, 0});
    auto& body = PrimitivePart::Add(root.GetTransform(), {.name = "Body",
                                                          .type = PrimitiveType::Cylinder,
                                                          .shading = Shading::Flat,
                                                          .color = Color(1, 0, 0),
                                                          .position = {0, 1, 0},
                                                          .eulerAngles = {0, 0, 90},
                                                          .scale = {2, 1, 2}});
    const Transform& t = body.GetTransform();
    EXPECT_EQ(t.Parent(), &root.GetTransform());
    EXPECT_EQ(body.GetObject().Name(), "Body");
    // Compares the mesh itself, not its shape: a part must use the very mesh that Primitives::Get
    // hands out for the same type and shading.
    EXPECT_EQ(body.GetMesh(), Primitives::Get(PrimitiveType::Cylinder, Shading::Flat));
    EXPECT_EQ(body.SharedMaterial()->GetColor(), Color(1, 0, 0));
    EXPECT_TRUE(body.SharedMaterial()->lit);
    // The root is moved but neither turned nor scaled, so the local (0, 1, 0) lands at (10, 1, 0)
    // in the world.
    EXPECT_NEAR(glm::length(t.Position() - Vec3(10, 1, 0)), 0, 1e-5f);
    EXPECT_NEAR(t.LocalEulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(t.LocalScale(), Vec3(2, 1, 2));

    // Parts given one material share it; parts without one get their own.
    auto shared = Material::Unlit(Color(0, 1, 0));
    auto& a = PrimitivePart::Add(root.GetTransform(), {.material = shared});
    auto& b = PrimitivePart::Add(root.GetTransform(), {.material = shared});
    auto& c = PrimitivePart::Add(root.GetTransform(), {});
    auto& d = PrimitivePart::Add(root.GetTransform(), {});
    EXPECT_EQ(a.SharedMaterial(), shared);
    EXPECT_EQ(b.SharedMaterial(), shared);
    // Both parts are still alive here, so unequal materials really are two objects, and
    // recolouring one part leaves the other alone.
    EXPECT_NE(c.SharedMaterial(), d.SharedMaterial());
}

TEST_F(Parts, ColliderFitsTheMeshAndTheScaleSizesIt) {
    struct Case {
        PrimitiveType type;
        PartShape shape;
        Vec3 scale;
        // Where a ray along -X from far to the right first meets the part (centred at the origin).
        float surfaceX;
    };
    // The expected x is half the mesh width times the scale: the box gives 0.5 * 3 = 1.5 and the
    // sphere 0.5 * 2 = 1. The cone row expects the face of its box collider at 0.5, not the
    // slanted side, which is nearer the axis at mid-height.
    const Case cases[] = {
        {PrimitiveType::Box, PartShape::Box, {3, 1, 1}, 1.5f},
        {PrimitiveType::Sphere, PartShape::Sphere, {2, 2, 2}, 1.0f},
        {PrimitiveType::Capsule, PartShape::Capsule, {1, 1, 1}, 0.5f},
        // A cone's bounds are off its origin: the collider is centred on them (apex 1 up, base at 0).
        {PrimitiveType::Cone, PartShape::Box, {1, 1, 1}, 0.5f},
    };
    for (const Case& c : cases) {
        auto& root = SceneObject::Create("Root");
        auto& part = PrimitivePart::Add(root.GetTransform(), {.type = c.type, .scale = c.scale});
        Collider& collider = PartCollider::Add(part, c.shape);
        EXPECT_EQ(&collider.GetObject(), &part.GetObject());
        EXPECT_FALSE(collider.IsTrigger());
        const Vec3 lo = part.GetMesh()->BoundsMin(), hi = part.GetMesh()->BoundsMax();
        // The centre is in unscaled mesh units; the transform's scale is applied on top of it,
        // which the raycast below confirms.
        EXPECT_EQ(collider.Center(), (lo + hi) * 0.5f);
        app.Step();
        RaycastHit hit;
        // Aims at the scaled middle of the part. For the cone that is (0 + 1) * 0.5 = 0.5; at y =
        // 0 the ray would only graze its base.
        const float y = (lo.y + hi.y) * 0.5f * c.scale.y;
        ASSERT_TRUE(Physics::Raycast(Ray({10, y, 0}, {-1, 0, 0}), hit)) << static_cast<int>(c.type);
        EXPECT_NEAR(hit.point.x, c.surfaceX, 0.02f) << static_cast<int>(c.type);
        // All cases stand at the origin, so the first box, reaching x = 1.5, would stop the
        // sphere's ray if it stayed.
        SceneObject::Destroy(&root);
        app.Step();
    }
}

TEST_F(Parts, ColliderShapesTakeTheirSizesFromTheBounds) {
    auto& root = SceneObject::Create("Root");
    auto& pill = PrimitivePart::Add(root.GetTransform(), {.type = PrimitiveType::Capsule});
    // A cast to a reference throws if Add made another kind of collider, so the type is checked
    // too. The last argument asks for a trigger; left out, the collider is solid.
    auto& capsule = dynamic_cast<CapsuleCollider&>(PartCollider::Add(pill, PartShape::Capsule, true));
    EXPECT_EQ(capsule.Direction(), 1) << "the capsule mesh runs along Y";
    // Taken from the bounds, so the height includes both round ends: 2 in all, of which 1 is the
    // straight middle.
    EXPECT_NEAR(capsule.Height(), 2.0f, 1e-4f);
    EXPECT_NEAR(capsule.Radius(), 0.5f, 1e-4f);
    EXPECT_TRUE(capsule.IsTrigger());

    auto& plank = PrimitivePart::Add(root.GetTransform(), {.type = PrimitiveType::Box});
    // The box mesh is a cube; a capsule along X needs a longer X, which the mesh does not have, so check
    // the box and sphere sizes instead.
    auto& box = dynamic_cast<BoxCollider&>(PartCollider::Add(plank, PartShape::Box));
    EXPECT_EQ(box.Size(), Vec3(1, 1, 1));
    auto& ball = PrimitivePart::Add(root.GetTransform(), {.type = PrimitiveType::Sphere});
    auto& sphere = dynamic_cast<SphereCollider&>(PartCollider::Add(ball, PartShape::Sphere));
    EXPECT_NEAR(sphere.Radius(), 0.5f, 1e-4f);

    // A renderer without a mesh still gets a collider (a unit one) and the log says why.
    auto& bare = SceneObject::Create("Bare", &root.GetTransform()).AddComponent<MeshRenderer>();
    auto& unit = dynamic_cast<BoxCollider&>(PartCollider::Add(bare, PartShape::Box));
    EXPECT_EQ(unit.Size(), Vec3(1, 1, 1));
}

namespace {

class Labels : public Parts {
protected:
    // Owned by the scene object it was added to; null until SetUp has run.
    Camera* camera = nullptr;
    void SetUp() override {
        // Must come first: it loads the scene the camera is then created in.
        Parts::SetUp();
        auto& cam = SceneObject::Create("Camera");
        // Above and to the side, looking down at the origin: the label must turn to face it.
        cam.GetTransform().SetPosition({6, 8, -10});
        // LookAt turns the camera from where it stands, so the position has to be set before it.
        cam.GetTransform().LookAt(Vec3(0, 0, 0));
        camera = &cam.AddComponent<Camera>();
    }
    // Draws one frame and returns the first batch using the texture, or null if there is none. The
    // pointer leads into the server's own records, so read it before drawing another frame.
    const NullRenderServer::DynamicRecord* Drawn(RenderHandle texture) {
        // Recording is requested before the step so that this frame's draws are captured.
        auto& server = testing_support::RecordDraws();
        app.Step();
        // at(0) throws when no pass was recorded, so a frame without a pass cannot be mistaken for
        // a label that drew nothing.
        for (const auto& d : server.Passes().at(0).dynamics)
            if (d.texture == texture) return &d;
        return nullptr;
    }
    RenderHandle Atlas() { return Font::Default()->Atlas()->Handle(RenderSystem::Get().Server()); }
};

} // namespace

// The lift used to stay in plain world units while the text grew with its model, so the number of a ball
// drawn larger than its template sank inside the ball's surface and vanished.
TEST_F(Labels, TheLiftGrowsWithTheModelsScaleLikeTheText) {
    for (const float scale : {0.5f, 1.0f, 1.35f}) {
        SCOPED_TRACE(scale);
        auto& ball = SceneObject::Create("Ball");
        ball.GetTransform().SetLocalScale({scale, scale, scale});
        WorldText& label = Label::Add(ball.GetTransform(), {.text = "5", .liftTowardsCamera = 0.5f});
        // The ball is at the origin, so the anchor's length is the lift alone: at scale 1.35 it is
        // 0.5 * 1.35 = 0.675.
        EXPECT_NEAR(glm::length(label.AnchorFor(camera->GetTransform().Position())), 0.5f * scale, 1e-4f);
        SceneObject::Destroy(&ball);
    }
}

TEST_F(Labels, NumberFacesTheCameraCentredOnItsLiftedAnchor) {
    auto& ball = SceneObject::Create("Ball");
    auto& body = PrimitivePart::Add(ball.GetTransform(), {.type = PrimitiveType::Sphere});
    WorldText& label =
        Label::Add(ball.GetTransform(),
                   {.text = "12", .size = 0.4f, .color = Color(1, 1, 0), .liftTowardsCamera = 0.5f});
    (void)body;
    const auto* d = Drawn(Atlas());
    ASSERT_NE(d, nullptr) << "the label is drawn over the font atlas";
    EXPECT_EQ(d->blend, BlendMode::Alpha);
    // Stops the test on a mismatch, because vertices are indexed directly further down. Each quad
    // has four vertices and two triangles, hence 12 indices.
    ASSERT_EQ(d->vertices.size(), 8u) << "two glyphs, one quad each";
    ASSERT_EQ(d->indices.size(), 12u);

    const Transform& cam = camera->GetTransform();
    const Vec3 anchor = label.AnchorFor(cam.Position());
    EXPECT_NEAR(glm::length(anchor), 0.5f, 1e-4f);
    EXPECT_GT(glm::dot(anchor, cam.Position()), 0.0f) << "lifted towards the camera";

    // Starts inside out so the first vertex sets both corners. The upper one uses -max() because
    // min() is the smallest positive float.
    Vec2 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
    for (const auto& v : d->vertices) {
        const Vec3 r = v.position - anchor;
        EXPECT_NEAR(glm::dot(r, cam.Forward()), 0.0f, 1e-4f) << "in the camera's view plane";
        // The vertex as the camera sees it: x to its right, y up, measured from the anchor.
        const Vec2 p{glm::dot(r, cam.Right()), glm::dot(r, cam.Up())};
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
        EXPECT_EQ(v.color, Vec4(1, 1, 0, 1));
    }
    EXPECT_NEAR((lo.x + hi.x) * 0.5f, 0.0f, 0.03f) << "centred across";
    EXPECT_NEAR((lo.y + hi.y) * 0.5f, 0.0f, 0.06f) << "and up and down";
    EXPECT_GT(hi.y - lo.y, 0.2f);
    EXPECT_LE(hi.y - lo.y, 0.4f + 1e-4f) << "digits stay within the line height";

    // Reads left to right from the camera: the first glyph is on the camera's left, and texture u grows
    // along the camera's right (not mirrored).
    const auto along = [&](int i) { return glm::dot(d->vertices[i].position - anchor, cam.Right()); };
    EXPECT_LT(along(0), along(4));
    EXPECT_LT(along(0), along(1));
    EXPECT_LT(d->vertices[0].uv.x, d->vertices[1].uv.x);
    EXPECT_LT(d->vertices[0].uv.y, d->vertices[3].uv.y) << "and v grows upwards";
}

TEST_F(Labels, SizeFollowsTheObjectScaleAndEmptyTextDrawsNothing) {
    auto& ball = SceneObject::Create("Ball");
    ball.GetTransform().SetLocalScale({3, 3, 3});
    WorldText& label = Label::Add(ball.GetTransform(), {.text = "8", .size = 0.4f});
    // Each call draws a new frame, so it measures the scale and text set just before it.
    const auto height = [&] {
        const auto* d = Drawn(Atlas());
        if (!d) return 0.0f;
        float lo = 1e9f, hi = -1e9f;
        for (const auto& v : d->vertices) {
            // The anchor is not subtracted: it shifts every vertex equally and cancels out in hi -
            // lo.
            lo = std::min(lo, glm::dot(v.position, camera->GetTransform().Up()));
            hi = std::max(hi, glm::dot(v.position, camera->GetTransform().Up()));
        }
        return hi - lo;
    };
    const float scaled = height();
    ball.GetTransform().SetLocalScale({1, 1, 1});
    const float plain = height();
    // Without this check, a label that never drew would pass the next line as 0 = 0 * 3.
    EXPECT_GT(plain, 0.0f);
    EXPECT_NEAR(scaled, plain * 3, 1e-3f);
    label.SetText("");
    EXPECT_EQ(Drawn(Atlas()), nullptr);
}

// A scene asset carries a label's settings as a nested record under the same names as in code, read
// strictly: a misspelt key or a wrong type names the file and the key.
TEST(LabelConfig, ReadsFromAnAssetStrictly) {
    WorldText::Config config;
    const auto json = nlohmann::json::parse(R"({"text": "5", "size": 0.25, "color": "#FFD700"})");
    // The last argument is the path put before key names in errors, which is why "label.txt" is
    // expected below.
    AssetReader ok(json, "Ball.json", "label");
    config.Read(ok);
    ok.Finish();
    EXPECT_EQ(config.text, "5");
    EXPECT_FLOAT_EQ(config.size, 0.25f);
    EXPECT_EQ(config.color, Color::FromHex(0xFFD700));
    EXPECT_FLOAT_EQ(config.liftTowardsCamera, 0.0f) << "missing keys keep the defaults";

    const struct {
        const char* json;
        const char* where;
    } bad[] = {{R"({"txt": "5"})", "label.txt"}, {R"({"size": "big"})", "label.size"}};
    for (const auto& b : bad) {
        WorldText::Config c;
        const auto json = nlohmann::json::parse(b.json);
        AssetReader r(json, "Ball.json", "label");
        // Either call may raise the error, so both are inside the try. Getting past them records a
        // failure but lets the loop go on to the next entry.
        try {
            c.Read(r);
            r.Finish();
            ADD_FAILURE() << b.json << " was accepted";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("Ball.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(b.where), std::string::npos) << e.what();
        }
    }
}
