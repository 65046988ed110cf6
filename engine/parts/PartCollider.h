#pragma once
// The collider of a part: a box, sphere or capsule fitted to the bounds of the part's mesh, added to the
// part's own object so the part's scale sizes it (and a body on an ancestor takes it as one of its
// shapes). Builders ask for the shape and whether it is a trigger; the sizes come from the mesh.

namespace engine {

class Collider;
class MeshRenderer;

enum class PartShape { Box, Sphere, Capsule };

class PartCollider {
public:
    /// Box: the bounds. Sphere: the largest half extent. Capsule: along the longest axis, as long as the
    /// bounds, with the larger of the other two half extents as radius. Centred on the bounds. A part
    /// without a mesh gets the unit size of the shape and an error in the log.
    static Collider& Add(MeshRenderer& part, PartShape shape, bool isTrigger = false);
};

} // namespace engine
