#pragma once
// A polyline drawn as a camera-facing strip (aiming lines, trails): positions, width and colour from the
// start to the end. Blended with alpha unless its material says otherwise; the material's colour and main
// texture tint it.

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    /// Positions are world points; otherwise they are in the object's local space.
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int n) { _positions.resize(static_cast<std::size_t>(n < 0 ? 0 : n)); }
    void SetPosition(int i, const Vec3& p);
    Vec3 GetPosition(int i) const;
    void SetPositions(std::vector<Vec3> positions) { _positions = std::move(positions); }
    const std::vector<Vec3>& Positions() const { return _positions; }

    void Submit(RenderQueue& queue, const Camera& camera) override;

private:
    std::vector<Vec3> _positions;
    std::vector<DynamicVertex> _verts;
    std::vector<std::uint32_t> _idx;
};

} // namespace engine
