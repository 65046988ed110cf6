/*
 * Keeps an ownership flag beside each material slot. Shared setters clear the flags, and the first
 * GetMaterial or GetMaterials call copies a shared material, so edits stay with this renderer. The
 * two vectors must keep the same length.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"

namespace engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (_materials.empty()) {
        _materials.push_back(std::move(m));
        _own.push_back(false);
    } else {
        _materials[0] = std::move(m);
        _own[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _own.assign(_materials.size(), false);
}

void Renderer::EnsureOwn(std::size_t i) {
    if (_own[i]) return;
    _materials[i] = _materials[i] ? std::make_shared<Material>(*_materials[i]) : std::make_shared<Material>();
    _own[i] = true;
}

Material& Renderer::GetMaterial() {
    if (_materials.empty()) SetSharedMaterial(nullptr);
    EnsureOwn(0);
    return *_materials[0];
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
    for (std::size_t i = 0; i < _materials.size(); ++i)
        EnsureOwn(i);
    return _materials;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _own.assign(_materials.size(), true);
}

const Material& Renderer::MaterialFor(int i) const {
    static const Material fallback("Default");
    if (_materials.empty()) return fallback;
    // With two materials, sub-mesh 5 uses index 1 and -1 uses index 0. The empty check above keeps
    // size() - 1 from wrapping.
    auto idx = std::min(static_cast<std::size_t>(i < 0 ? 0 : i), _materials.size() - 1);
    return _materials[idx] ? *_materials[idx] : fallback;
}

void Renderer::OnEnable() {
    RenderSystem::Get().Register(*this);
}

void Renderer::OnDisable() {
    // Find rather than Get, so disabling during shutdown does not create a new render system.
    if (RenderSystem* rs = RenderSystem::Find()) rs->Unregister(*this);
}

} // namespace engine
