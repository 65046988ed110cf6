/*
 * Submits a mesh to the queue at its object's transform, after one visibility test for the whole
 * mesh. A visible mesh adds one entry per sub-mesh, each with the material of the same index.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/RenderQueue.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : _mesh(std::move(mesh)) {
    // A null material leaves the base renderer's own state untouched.
    if (material) SetSharedMaterial(std::move(material));
}

MeshRenderer::MeshRenderer(PrimitiveType type, Shading shading, std::shared_ptr<Material> material)
    : MeshRenderer(Primitives::Get(type, shading), std::move(material)) {}

void MeshRenderer::Submit(RenderQueue& queue, const Camera&) {
    if (!_mesh || _mesh->Indices().empty()) return;
    const Mat4 model = GetTransform().LocalToWorldMatrix();
    // Bounding sphere of the mesh's box, scaled by the largest axis of the matrix.
    const Vec3 centre = Vec3(model * Vec4((_mesh->BoundsMin() + _mesh->BoundsMax()) * 0.5f, 1.0f));
    // The matrix columns are the scaled axes; a scale of (1, 2, 3) gives 3, so the sphere still
    // encloses the unevenly stretched box.
    const float scale =
        std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    const float radius = glm::length(_mesh->BoundsMax() - _mesh->BoundsMin()) * 0.5f * scale;
    if (!queue.Visible(centre, radius)) {
        queue.CountCulled();
        return;
    }
    for (int i = 0; i < _mesh->SubMeshCount(); ++i)
        queue.AddMesh(*_mesh, _mesh->GetSubMesh(i), model, MaterialFor(i));
}

} // namespace engine
