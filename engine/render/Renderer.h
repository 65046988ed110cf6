#pragma once
// Base of the components that draw something: materials (shared or instanced per renderer) and the hook
// through which the render system asks for this frame's draws. A renderer takes part while it is live.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class RenderQueue;
class Camera;

class Renderer : public Component {
public:
    std::shared_ptr<Material> SharedMaterial() const { return _materials.empty() ? nullptr : _materials[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    /// This renderer's own copy of its first material (made from the shared one on first use).
    Material& GetMaterial();
    /// Every material made this renderer's own, in order.
    std::vector<std::shared_ptr<Material>> GetMaterials();
    /// Replaces this renderer's materials; the given ones count as its own.
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    /// Queues this frame's draws for `camera`.
    virtual void Submit(RenderQueue& queue, const Camera& camera) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The material to draw sub-mesh `i` with (the last one covers further sub-meshes); a plain white lit
    /// material when there is none.
    const Material& MaterialFor(int i) const;

private:
    void EnsureOwn(std::size_t i);
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<bool> _own;
};

} // namespace engine
