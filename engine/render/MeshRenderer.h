#pragma once
// Draws a mesh (a built-in primitive or any other) at its object's transform, one material per sub-mesh.

#include <memory>

#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);
    MeshRenderer(PrimitiveType type, Shading shading, std::shared_ptr<Material> material = nullptr);

    std::shared_ptr<Mesh> GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    void Submit(RenderQueue& queue, const Camera& camera) override;

private:
    std::shared_ptr<Mesh> _mesh;
};

} // namespace engine
