#pragma once
// Triangle geometry on the CPU (vertices, indices and sub-mesh ranges), uploaded to the drawing backend on
// first use and again after a change. Meshes are shared between renderers through shared_ptr.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderServer.h"

namespace engine {

struct SubMesh {
    std::uint32_t indexStart = 0;
    std::uint32_t indexCount = 0;
};

class Mesh {
public:
    explicit Mesh(std::string name = "Mesh") : _name(std::move(name)) {}
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& Name() const { return _name; }
    /// Replaces the geometry. No sub-meshes: one covering every index.
    void SetData(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices,
                 std::vector<SubMesh> subMeshes = {});

    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    const SubMesh& GetSubMesh(int i) const { return _subMeshes[static_cast<std::size_t>(i)]; }
    std::size_t TriangleCount() const { return _indices.size() / 3; }
    /// Axis-aligned bounds in the mesh's own space.
    Vec3 BoundsMin() const { return _min; }
    Vec3 BoundsMax() const { return _max; }

    /// The backend's handle for this mesh, uploading it when this server has not seen the current data.
    RenderHandle Handle(RenderServer& server) const;

    /// A flat-shaded copy: every triangle gets its own three vertices carrying the face normal.
    static std::shared_ptr<Mesh> MakeFlat(const Mesh& smooth);

private:
    void ReleaseGpu() const;

    std::string _name;
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<SubMesh> _subMeshes;
    Vec3 _min{0, 0, 0}, _max{0, 0, 0};
    mutable std::uint64_t _serverSerial = 0;
    mutable RenderHandle _handle = 0;
};

} // namespace engine
