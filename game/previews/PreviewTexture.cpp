#include "game/previews/PreviewTexture.h"

void PreviewTexture::Create(Size size, const engine::Ref<engine::Camera>& camera) {
    Release(camera);
    _texture = std::make_shared<engine::RenderTexture>(size.width, size.height, 16);
    _texture->Create();
    if (!camera) return;
    camera->SetTargetTexture(_texture);
    camera->SetEnabled(true);
}

void PreviewTexture::Release(const engine::Ref<engine::Camera>& camera) {
    // Without a texture the camera would draw its stage over the screen; holding one it has released, it
    // would make it again on its next draw.
    if (camera) {
        camera->SetEnabled(false);
        if (camera->TargetTexture() == _texture) camera->SetTargetTexture(nullptr);
    }
    if (!_texture) return;
    _texture->Release();
    _texture.reset();
}
