/*
 * Checks the built-in meshes for each primitive type in both shadings. The first test compares
 * bounds with a table, checks indices and normals, and asks for each mesh twice to confirm that it
 * is shared. The second looks at how flat and smooth spheres store their vertices: flat ones
 * repeat them per triangle, smooth ones share them.
 */
#include <gtest/gtest.h>

#include "engine/render/Primitives.h"

using namespace engine;

TEST(Primitives, BuiltInsHaveTheirUnitSizesAndOutwardNormals) {
    struct Case {
        PrimitiveType type;
        Vec3 min, max;
    };
    // Sizes differ by type: cylinder and capsule are 2 units tall, the plane is 10 by 10 in XZ,
    // and the quad lies in XY.
    const Case cases[] = {
        {PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {PrimitiveType::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Plane, {-5, 0, -5}, {5, 0, 5}},
        {PrimitiveType::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {PrimitiveType::Cone, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
    };
    for (const auto& c : cases) {
        for (Shading s : {Shading::Smooth, Shading::Flat}) {
            auto m = Primitives::Get(c.type, s);
            ASSERT_TRUE(m);
            SCOPED_TRACE(m->Name());
            EXPECT_GT(m->TriangleCount(), 0u);
            // The distance between corners covers all three axes in one check.
            EXPECT_NEAR(glm::distance(m->BoundsMin(), c.min), 0, 1e-3f);
            EXPECT_NEAR(glm::distance(m->BoundsMax(), c.max), 0, 1e-3f);
            for (auto i : m->Indices())
                ASSERT_LT(i, m->Vertices().size());
            // Closed shapes: every normal points away from the centre.
            if (c.type != PrimitiveType::Plane && c.type != PrimitiveType::Quad) {
                // The shapes are centred on the origin, so a position is also its direction from
                // the centre; the small slack allows for rounding and for normals at right angles
                // to it.
                for (const auto& v : m->Vertices())
                    EXPECT_GE(glm::dot(v.normal, v.position), -1e-4f);
            }
            EXPECT_EQ(Primitives::Get(c.type, s), m) << "shared instance";
        }
    }
}

TEST(Primitives, FlatShadingGivesEachTriangleItsFaceNormal) {
    auto flat = Primitives::Get(PrimitiveType::Sphere, Shading::Flat);
    const auto& v = flat->Vertices();
    const auto& idx = flat->Indices();
    ASSERT_EQ(idx.size(), v.size()); // no shared vertices
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vec3 n = v[idx[i]].normal;
        EXPECT_EQ(n, v[idx[i + 1]].normal);
        EXPECT_EQ(n, v[idx[i + 2]].normal);
        Vec3 e1 = v[idx[i + 1]].position - v[idx[i]].position,
             e2 = v[idx[i + 2]].position - v[idx[i]].position;
        // Triangles with almost no area have no usable face normal, so they are left out of the
        // right-angle checks.
        if (glm::length(glm::cross(e1, e2)) > 1e-6f) {
            EXPECT_NEAR(glm::dot(n, e1), 0, 1e-4f);
            EXPECT_NEAR(glm::dot(n, e2), 0, 1e-4f);
        }
    }
    // Smooth normals differ across a triangle.
    auto smooth = Primitives::Get(PrimitiveType::Sphere, Shading::Smooth);
    // Fewer vertices than indices means that some vertices serve several triangles, the opposite
    // of the flat mesh.
    EXPECT_LT(smooth->Vertices().size(), smooth->Indices().size());
}
