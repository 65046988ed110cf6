#pragma once
// A visible part of a template: a child object drawing one built-in mesh with a material, at a local pose
// and scale under its parent. Template builders call it instead of assembling object, transform and
// renderer by hand.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Primitives.h"

namespace engine {

class Material;
class MeshRenderer;
class Transform;

class PrimitivePart {
public:
    struct Desc {
        std::string name = "Part";
        PrimitiveType type = PrimitiveType::Box;
        Shading shading = Shading::Smooth;
        /// Used when `material` is none: a lit material of this colour, the part's own.
        Color color = Color::White();
        /// A material shared with other parts (one colour change recolours them all).
        std::shared_ptr<Material> material{};
        Vec3 position{0, 0, 0};
        /// Degrees.
        Vec3 eulerAngles{0, 0, 0};
        Vec3 scale{1, 1, 1};
    };
    /// The renderer of the new part, a child of `parent`.
    static MeshRenderer& Add(Transform& parent, const Desc& desc);
};

} // namespace engine
