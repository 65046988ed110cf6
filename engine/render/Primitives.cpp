/*
 * Builds the basic shapes as vertex and index lists and hands out shared copies. Get looks in a
 * static cache and on a miss calls the shape builders, deriving a flat mesh from a smooth one that
 * often has fewer segments. Curved shapes and the plane come from AddGrid, which bends a unit (u,
 * v) grid through a callback, and AddDisc closes the cylinder and the cone. Both helpers append to
 * the same lists, so one mesh can be put together from several pieces.
 */
#include "engine/render/Primitives.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

using Verts = std::vector<MeshVertex>;
using Indices = std::vector<std::uint32_t>;

std::shared_ptr<Mesh> Make(const char* name, Verts v, Indices i) {
    auto m = std::make_shared<Mesh>(name);
    m->SetData(std::move(v), std::move(i));
    return m;
}

// A grid of (rows + 1) x (cols + 1) vertices from `at(u, v)` joined into quads.
void AddGrid(Verts& verts, Indices& idx, int cols, int rows, auto at) {
    // Indices are offset by what the list already holds, so a grid can follow other geometry. Both
    // cols and rows must be at least 1, because the coordinates divide by them.
    auto base = static_cast<std::uint32_t>(verts.size());
    // The inclusive bounds repeat the first column at u = 1. On a closed shape the two columns
    // coincide, but each needs its own u or the texture would run backwards across the last quad.
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c)
            verts.push_back(at(static_cast<float>(c) / static_cast<float>(cols),
                               static_cast<float>(r) / static_cast<float>(rows)));
    auto w = static_cast<std::uint32_t>(cols + 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            std::uint32_t a = base + static_cast<std::uint32_t>(r) * w + static_cast<std::uint32_t>(c);
            idx.insert(idx.end(), {a, a + w, a + 1, a + 1, a + w, a + w + 1});
        }
}

// A flat disc at height y facing `up` (+1 or -1).
void AddDisc(Verts& verts, Indices& idx, int segments, float y, float radius, float up) {
    // The disc has its own vertices even where its rim meets a side wall, because the normals
    // differ there and sharing them would round off the edge.
    auto centre = static_cast<std::uint32_t>(verts.size());
    verts.push_back({{0, y, 0}, {0, up, 0}, {0.5f, 0.5f}});
    // The rim's start point is stored twice, so the fan below can use a + 1 for the last segment
    // without wrapping round.
    for (int s = 0; s <= segments; ++s) {
        float a = 2 * math::Pi * static_cast<float>(s) / static_cast<float>(segments);
        verts.push_back({{std::sin(a) * radius, y, std::cos(a) * radius},
                         {0, up, 0},
                         {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)}});
    }
    for (int s = 0; s < segments; ++s) {
        auto a = centre + 1 + static_cast<std::uint32_t>(s);
        idx.insert(idx.end(), {centre, a, a + 1});
    }
}

} // namespace

// Returns the same instance to each caller, so a change to the mesh shows wherever it is used. The
// cache is filled without a lock, so calls must not overlap between threads.
std::shared_ptr<Mesh> Primitives::Get(PrimitiveType type, Shading shading) {
    static std::array<std::shared_ptr<Mesh>, 14> cache;
    // Each type owns two neighbouring slots, smooth on the even one and flat on the odd one: a
    // flat Box is 2 * 2 + 1 = 5. Seven types fill the 14 slots, so a new type needs a larger
    // array.
    auto slot = static_cast<std::size_t>(type) * 2 + (shading == Shading::Flat ? 1 : 0);
    if (cache[slot]) return cache[slot];
    // Clearing the lowest bit finds the smooth slot, 5 becoming 4. A flat request therefore builds
    // and caches the smooth mesh as well.
    std::shared_ptr<Mesh> smooth = cache[slot & ~std::size_t{1}];
    if (!smooth) {
        switch (type) {
        case PrimitiveType::Sphere:
            smooth = Sphere();
            break;
        case PrimitiveType::Cylinder:
            smooth = Cylinder();
            break;
        case PrimitiveType::Box:
            smooth = Box();
            break;
        case PrimitiveType::Plane:
            smooth = Plane();
            break;
        case PrimitiveType::Capsule:
            smooth = Capsule();
            break;
        case PrimitiveType::Cone:
            smooth = Cone();
            break;
        case PrimitiveType::Quad:
            smooth = Quad();
            break;
        }
        cache[slot & ~std::size_t{1}] = smooth;
    }
    if (shading == Shading::Smooth) return smooth;
    // Low-poly flat variants use fewer segments so the facets read as a style, not as noise.
    std::shared_ptr<Mesh> lowPoly;
    switch (type) {
    case PrimitiveType::Sphere:
        lowPoly = Sphere(12, 8);
        break;
    case PrimitiveType::Cylinder:
        lowPoly = Cylinder(12);
        break;
    case PrimitiveType::Capsule:
        lowPoly = Capsule(12, 4);
        break;
    case PrimitiveType::Cone:
        lowPoly = Cone(12);
        break;
    // Box, Plane and Quad have no curve to coarsen, so their smooth mesh is the source.
    default:
        lowPoly = smooth;
        break;
    }
    cache[slot] = Mesh::MakeFlat(*lowPoly);
    return cache[slot];
}

// On a unit sphere the normal is the position, so halving it gives the radius of 0.5. Each pole is
// a whole row of coincident vertices; the defaults make 25 x 17 = 425 vertices.
std::shared_ptr<Mesh> Primitives::Sphere(int segments, int rings) {
    Verts v;
    Indices i;
    AddGrid(v, i, segments, rings, [](float u, float t) {
        float theta = t * math::Pi; // from the bottom pole up
        float phi = u * 2 * math::Pi;
        Vec3 n{std::sin(theta) * std::sin(phi), -std::cos(theta), std::sin(theta) * std::cos(phi)};
        return MeshVertex{n * 0.5f, n, {u, t}};
    });
    return Make("Sphere", std::move(v), std::move(i));
}

std::shared_ptr<Mesh> Primitives::Cylinder(int segments) {
    Verts v;
    Indices i;
    // One row of quads is enough for a straight wall: t = 0 gives y = -1 and t = 1 gives y = 1.
    AddGrid(v, i, segments, 1, [](float u, float t) {
        float phi = u * 2 * math::Pi;
        Vec3 n{std::sin(phi), 0, std::cos(phi)};
        return MeshVertex{{n.x * 0.5f, -1.0f + 2.0f * t, n.z * 0.5f}, n, {u, t}};
    });
    AddDisc(v, i, segments, 1.0f, 0.5f, 1.0f);
    AddDisc(v, i, segments, -1.0f, 0.5f, -1.0f);
    return Make("Cylinder", std::move(v), std::move(i));
}

std::shared_ptr<Mesh> Primitives::Box() {
    Verts v;
    Indices i;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        // Picks an axis at right angles to the normal; the cross product then gives the second
        // one. For n = (1, 0, 0), a is Y and b is Z, so the first corner is (0.5, -0.5, -0.5).
        // Each face has four vertices of its own, which keeps the edges hard.
        Vec3 a = std::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        Vec3 b = glm::cross(n, a);
        auto base = static_cast<std::uint32_t>(v.size());
        const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const Vec2& c : corners)
            v.push_back({(n + a * c.x + b * c.y) * 0.5f, n, {(c.x + 1) * 0.5f, (c.y + 1) * 0.5f}});
        i.insert(i.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return Make("Box", std::move(v), std::move(i));
}

std::shared_ptr<Mesh> Primitives::Plane(int cells) {
    Verts v;
    Indices i;
    // Centred on the origin. The default of 10 cells makes each one unit wide.
    AddGrid(v, i, cells, cells, [](float u, float t) {
        return MeshVertex{{(u - 0.5f) * 10.0f, 0, (t - 0.5f) * 10.0f}, {0, 1, 0}, {u, t}};
    });
    return Make("Plane", std::move(v), std::move(i));
}

std::shared_ptr<Mesh> Primitives::Capsule(int segments, int ringsPerCap) {
    Verts v;
    Indices i;
    // One lat-long grid: the bottom cap, then the top cap lifted by the straight part (height 2, radius 0.5).
    int rings = ringsPerCap * 2 + 1;
    AddGrid(v, i, segments, rings, [&](float u, float t) {
        // Recovers the row number from t; rounding matters, since plain truncation could land one
        // row too low.
        int r = static_cast<int>(std::lround(t * static_cast<float>(rings)));
        bool top = r > ringsPerCap;
        // The last bottom row and the first top row both map to the equator: with 8 rings per cap,
        // rows 8 and 9 both give 8 / 16 = 0.5. They differ only in the lift, and the strip between
        // them is the straight part.
        float capT = top ? static_cast<float>(r - 1) / static_cast<float>(ringsPerCap * 2)
                         : static_cast<float>(r) / static_cast<float>(ringsPerCap * 2);
        float theta = capT * math::Pi;
        float phi = u * 2 * math::Pi;
        Vec3 n{std::sin(theta) * std::sin(phi), -std::cos(theta), std::sin(theta) * std::cos(phi)};
        Vec3 p = n * 0.5f + Vec3(0, top ? 0.5f : -0.5f, 0);
        // Takes v from the height instead of the row, so the texture is spread evenly from bottom
        // to top along the straight part too.
        return MeshVertex{p, n, {u, (p.y + 1.0f) * 0.5f}};
    });
    return Make("Capsule", std::move(v), std::move(i));
}

std::shared_ptr<Mesh> Primitives::Cone(int segments) {
    Verts v;
    Indices i;
    const float slope = 0.5f / 1.0f; // radius over height
    for (int s = 0; s < segments; ++s) {
        float a0 = 2 * math::Pi * static_cast<float>(s) / static_cast<float>(segments);
        float a1 = 2 * math::Pi * static_cast<float>(s + 1) / static_cast<float>(segments);
        float am = (a0 + a1) * 0.5f;
        // The side falls 1 while the radius grows 0.5, so its normal rises 0.5 for each 1 outward.
        auto n = [&](float a) { return glm::normalize(Vec3(std::sin(a), slope, std::cos(a))); };
        auto base = static_cast<std::uint32_t>(v.size());
        v.push_back({{std::sin(a0) * 0.5f, -0.5f, std::cos(a0) * 0.5f},
                     n(a0),
                     {static_cast<float>(s) / static_cast<float>(segments), 0}});
        v.push_back({{std::sin(a1) * 0.5f, -0.5f, std::cos(a1) * 0.5f},
                     n(a1),
                     {static_cast<float>(s + 1) / static_cast<float>(segments), 0}});
        // The tip has no single normal, so each segment gets its own tip vertex, with the normal
        // of the segment's middle angle. The base corners use the normal at their own angle, which
        // matches the neighbouring segment and keeps the side smooth.
        v.push_back(
            {{0, 0.5f, 0}, n(am), {(static_cast<float>(s) + 0.5f) / static_cast<float>(segments), 1}});
        i.insert(i.end(), {base, base + 1, base + 2});
    }
    AddDisc(v, i, segments, -0.5f, 0.5f, -1.0f);
    return Make("Cone", std::move(v), std::move(i));
}

std::shared_ptr<Mesh> Primitives::Quad() {
    Verts v = {{{-0.5f, -0.5f, 0}, {0, 0, -1}, {0, 0}},
               {{0.5f, -0.5f, 0}, {0, 0, -1}, {1, 0}},
               {{0.5f, 0.5f, 0}, {0, 0, -1}, {1, 1}},
               {{-0.5f, 0.5f, 0}, {0, 0, -1}, {0, 1}}};
    return Make("Quad", std::move(v), {0, 1, 2, 0, 2, 3});
}

} // namespace engine
