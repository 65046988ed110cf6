#pragma once
// One camera's draws for one frame: renderers add meshes and CPU-built geometry, then Flush sends opaque
// work first (grouped by texture and mesh to save state changes) and blended work back to front.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderServer.h"

namespace engine {

class RenderQueue {
public:
    RenderQueue(RenderServer& server, Vec3 cameraPosition, Vec3 cameraForward,
                const Mat4& viewProjection = Mat4(1.0f), bool cull = false);

    RenderServer& Server() { return _server; }

    void AddMesh(const Mesh& mesh, const SubMesh& sub, const Mat4& model, const Material& material);
    /// Triangles in world space; `indices` count from the first of `vertices`. Sorted with the blended
    /// work by the distance of `sortPoint` when the blend is not opaque.
    void AddDynamic(std::span<const DynamicVertex> vertices, std::span<const std::uint32_t> indices,
                    RenderHandle texture, BlendMode blend, Vec3 sortPoint);
    void Flush();
    /// Whether a world-space sphere can be seen by the camera (always true when culling is off).
    bool Visible(const Vec3& centre, float radius) const;

    std::size_t OpaqueCount() const { return _opaque.size(); }
    std::size_t BlendedCount() const { return _blended.size(); }
    int Culled() const { return _culled; }
    void CountCulled() { ++_culled; }

private:
    struct Item {
        MeshDraw mesh;
        bool dynamic = false;
        std::uint32_t vertexStart = 0, vertexCount = 0, indexStart = 0, indexCount = 0;
        RenderHandle texture = 0;
        BlendMode blend = BlendMode::Opaque;
        float depth = 0;
    };
    void Issue(const Item& item);

    RenderServer& _server;
    Vec3 _cameraPosition;
    Vec3 _cameraForward;
    Vec4 _planes[6];
    bool _cull;
    int _culled = 0;
    std::vector<Item> _opaque;
    std::vector<Item> _blended;
    std::vector<DynamicVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace engine
