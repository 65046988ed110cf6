/*
 * Advances an offset by speed times scaled frame time and writes it to the mesh's material each
 * frame.
 */
#include "effects/MaterialOffsetAnimator.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void MaterialOffsetAnimator::OnCreate() {
    _mesh = GetComponent<engine::MeshRenderer>();
    if (!_mesh) {
        engine::Log::Error("MaterialOffsetAnimator on '" + GetObject().Name() + "' needs a MeshRenderer");
        return;
    }
    _mesh->GetMaterial().SetMainTextureOffset({0, 0});
}

void MaterialOffsetAnimator::Update() {
    if (!_mesh) return;
    _offset += _config.speed * engine::Time::deltaTime;
    _mesh->GetMaterial().SetMainTextureOffset({_offset, 0});
    // Wrapped after the write: an offset of -1.02 is shown once and carries on from -0.02, the
    // same picture on a repeating texture.
    if (_offset <= -1.0f)
        _offset += 1.0f;
    else if (_offset >= 1.0f)
        _offset -= 1.0f;
}
