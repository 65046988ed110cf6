/*
 * Follows material values from their setters to the draws a frame records. The first test reads
 * properties back on a bare material, while the others put materials on renderers, step one frame
 * with recording on and inspect the mesh draws of the first pass. Sharing is the rule to watch:
 * renderers given the same material see each other's changes until one of them asks for its own
 * copy.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/null/NullRenderServer.h"
#include "tests/support/DrawRecording.h"
#include "tests/support/TestApp.h"

using namespace engine;

TEST(Material, NamedPropertiesReadBackAndDefaults) {
    Material m("glass", Color(0.2f, 0.4f, 0.6f));
    EXPECT_EQ(m.GetColor("_Color"), Color(0.2f, 0.4f, 0.6f));
    m.SetColor("_Color", Color(1, 0, 0));
    // The getter without a name reads the same value as "_Color", so the constructor, the named
    // setter and the plain getter agree on one property.
    EXPECT_EQ(m.GetColor(), Color(1, 0, 0));
    m.SetFloat("_Progress", 0.25f);
    // Setting a name twice replaces the value, so 0.75 is read back and not the earlier 0.25.
    m.SetFloat("_Progress", 0.75f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Progress"), 0.75f);
    m.SetVector("_NormalsSpeed", {1, -1, 0, 0});
    EXPECT_EQ(m.GetVector("_NormalsSpeed"), Vec4(1, -1, 0, 0));
    m.SetTextureOffset("_MainTex", {-0.5f, 0});
    // "_MainTex" and the main texture accessors address the same offset.
    EXPECT_EQ(m.MainTextureOffset(), Vec2(-0.5f, 0));
    m.SetTextureOffset("_Detail", {0.1f, 0.2f});
    // Only the offset of "_Detail" was set, so its scale reads as the neutral (1, 1).
    EXPECT_EQ(m.GetTextureScale("_Detail"), Vec2(1, 1));
    EXPECT_EQ(m.GetTextureOffset("_Detail"), Vec2(0.1f, 0.2f));
    EXPECT_TRUE(m.HasProperty("_Progress"));
    EXPECT_FALSE(m.HasProperty("_Missing"));
    // Reading a property that was never set is allowed: a float gives 0 and a colour gives white.
    // HasProperty is the way to tell such a default from a stored value.
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(m.GetColor("_Missing"), Color::White());
}

TEST(Material, SharedChangesEveryRendererInstanceChangesOne) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    auto cam = &SceneObject::Create("cam").AddComponent<Camera>();
    cam->GetTransform().SetPosition({0, 0, -5});
    auto shared = Material::Lit(Color(0, 1, 0));
    auto& a = SceneObject::Create("a").AddComponent<MeshRenderer>(PrimitiveType::Box, Shading::Flat, shared);
    auto& b = SceneObject::Create("b").AddComponent<MeshRenderer>(PrimitiveType::Box, Shading::Flat, shared);

    shared->SetColor(Color(0, 0, 1));
    a.GetMaterial().SetColor(Color(1, 0, 0)); // a's own copy from now on
    EXPECT_EQ(b.SharedMaterial(), shared);
    // GetMaterial replaced a's shared pointer with the copy, while b still holds the original.
    EXPECT_NE(a.SharedMaterial(), shared);
    shared->SetColor(Color(1, 1, 0)); // no longer reaches a
    auto& server = testing_support::RecordDraws();
    app.Step();

    ASSERT_EQ(server.Passes().size(), 1u);
    // The colours are collected and searched because the test does not rely on the order in which
    // a and b are drawn.
    std::vector<Color> drawn;
    for (auto& d : server.Passes()[0].meshes)
        drawn.push_back(d.color);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), Color(1, 0, 0)), drawn.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), Color(1, 1, 0)), drawn.end());

    // A copied material list set back on the renderer (the liquid colouring path) changes that renderer.
    auto list = b.GetMaterials();
    // This edits a copy: the shared material is still yellow at the end, and b takes the grey from
    // the list handed back to it.
    list[0]->SetColor(Color(0.5f, 0.5f, 0.5f));
    b.SetMaterials(list);
    EXPECT_EQ(b.SharedMaterial()->GetColor(), Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(shared->GetColor(), Color(1, 1, 0));
}

TEST(Material, TextureOffsetAndTextureReachTheDraw) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    SceneObject::Create("cam").AddComponent<Camera>().GetTransform().SetPosition({0, 0, -5});
    auto tex = std::make_shared<Texture2D>(4, 4);
    auto& r =
        SceneObject::Create("scroller").AddComponent<MeshRenderer>(PrimitiveType::Quad, Shading::Smooth);
    r.GetMaterial().SetMainTexture(tex);
    r.GetMaterial().SetMainTextureOffset({-0.25f, 0});
    auto& server = testing_support::RecordDraws();
    app.Step();
    const MeshDraw& d = server.Passes().at(0).meshes.at(0);
    // Scale sits in the first two components and offset in the last two, so an untouched scale
    // with an offset of -0.25 gives (1, 1, -0.25, 0).
    EXPECT_EQ(d.textureST, Vec4(1, 1, -0.25f, 0));
    EXPECT_EQ(d.texture, tex->Handle(server));
    // Two zero handles would also compare equal above, so this makes sure a real texture was
    // bound.
    EXPECT_NE(d.texture, 0u);
}

// Gloss travels with the material to the draw; a plain material draws no highlight, and values a shader
// cannot use (a negative strength, an exponent below 1) are raised to the nearest usable one.
TEST(Material, GlossReachesTheDrawAndStaysUsable) {
    Material plain;
    EXPECT_EQ(plain.Specular(), 0.0f);
    Material odd;
    // The setters accept out-of-range values without failing: -2 reads back as 0 and an exponent
    // of 0.1 as 1.
    odd.SetSpecular(-2);
    odd.SetShininess(0.1f);
    EXPECT_EQ(odd.Specular(), 0.0f);
    EXPECT_EQ(odd.Shininess(), 1.0f);

    testing_support::TestApp app;
    app.LoadEmptyScene();
    SceneObject::Create("cam").AddComponent<Camera>().GetTransform().SetPosition({0, 0, -5});
    auto& r = SceneObject::Create("ball").AddComponent<MeshRenderer>(PrimitiveType::Sphere, Shading::Flat);
    r.GetMaterial().SetSpecular(0.6f);
    r.GetMaterial().SetShininess(24);
    auto& server = testing_support::RecordDraws();
    app.Step();
    const MeshDraw& d = server.Passes().at(0).meshes.at(0);
    EXPECT_FLOAT_EQ(d.specular, 0.6f);
    EXPECT_FLOAT_EQ(d.shininess, 24.0f);
}
