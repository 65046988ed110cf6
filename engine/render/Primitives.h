#pragma once
// The built-in meshes, in the usual unit sizes: sphere of diameter 1, cylinder and capsule of height 2 and
// radius 0.5, unit box, 10 x 10 plane in XZ facing up, cone of height 1 and base radius 0.5 (apex up),
// unit quad in XY facing -Z. Each comes smooth or flat shaded; the shared instances are built once.

#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Sphere, Cylinder, Box, Plane, Capsule, Cone, Quad };
enum class Shading { Smooth, Flat };

class Primitives {
public:
    /// The shared built-in mesh.
    static std::shared_ptr<Mesh> Get(PrimitiveType type, Shading shading = Shading::Smooth);

    static std::shared_ptr<Mesh> Sphere(int segments = 24, int rings = 16);
    static std::shared_ptr<Mesh> Cylinder(int segments = 24);
    static std::shared_ptr<Mesh> Box();
    static std::shared_ptr<Mesh> Plane(int cells = 10);
    static std::shared_ptr<Mesh> Capsule(int segments = 24, int ringsPerCap = 8);
    static std::shared_ptr<Mesh> Cone(int segments = 24);
    static std::shared_ptr<Mesh> Quad();
};

} // namespace engine
