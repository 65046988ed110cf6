/*
 * Holds geometry on the CPU and uploads it lazily. SetData drops the old upload and recomputes the
 * bounds; the next Handle call creates a new one. A handle means something only to the server that
 * made it, so the server's serial is stored beside it.
 */
#include "engine/render/Mesh.h"

namespace engine {

Mesh::~Mesh() {
    ReleaseGpu();
}

void Mesh::ReleaseGpu() const {
    // The creating server is looked up by serial rather than kept as a pointer, so a mesh can
    // outlive it; with no server found, only the fields are reset.
    if (_handle)
        if (RenderServer* s = RenderServer::FindBySerial(_serverSerial)) s->DestroyMesh(_handle);
    _handle = 0;
    _serverSerial = 0;
}

void Mesh::SetData(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices,
                   std::vector<SubMesh> subMeshes) {
    ReleaseGpu();
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    _subMeshes = std::move(subMeshes);
    // With 36 indices and no ranges given, this adds {0, 36}.
    if (_subMeshes.empty()) _subMeshes.push_back({0, static_cast<std::uint32_t>(_indices.size())});
    _min = _max = _vertices.empty() ? Vec3(0) : _vertices[0].position;
    for (const MeshVertex& v : _vertices) {
        _min = glm::min(_min, v.position);
        _max = glm::max(_max, v.position);
    }
}

RenderHandle Mesh::Handle(RenderServer& server) const {
    if (_handle && _serverSerial == server.Serial()) return _handle;
    // The handle came from another server, so it is released there before uploading here.
    if (_handle) ReleaseGpu();
    if (_indices.empty()) return 0;
    _handle = server.CreateMesh(_vertices, _indices);
    _serverSerial = server.Serial();
    return _handle;
}

std::shared_ptr<Mesh> Mesh::MakeFlat(const Mesh& smooth) {
    std::vector<MeshVertex> verts;
    std::vector<std::uint32_t> idx;
    verts.reserve(smooth._indices.size());
    idx.reserve(smooth._indices.size());
    for (std::size_t i = 0; i + 2 < smooth._indices.size(); i += 3) {
        MeshVertex a = smooth._vertices[smooth._indices[i]];
        MeshVertex b = smooth._vertices[smooth._indices[i + 1]];
        MeshVertex c = smooth._vertices[smooth._indices[i + 2]];
        Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        float len = glm::length(n);
        // A triangle without area has no face direction, so it borrows the first corner's normal.
        n = len > 1e-12f ? n / len : a.normal;
        // Keep the face normal on the side the smooth normals point to, whatever the winding.
        if (glm::dot(n, a.normal + b.normal + c.normal) < 0) n = -n;
        for (MeshVertex* v : {&a, &b, &c}) {
            v->normal = n;
            idx.push_back(static_cast<std::uint32_t>(verts.size()));
            verts.push_back(*v);
        }
    }
    auto flat = std::make_shared<Mesh>(smooth._name + " (flat)");
    // Triangles keep their order and three indices each, so the source's sub-mesh ranges still
    // select the same ones.
    flat->SetData(std::move(verts), std::move(idx), smooth._subMeshes);
    return flat;
}

} // namespace engine
