#pragma once
// Draws a sprite as a quad in its object's XY plane (facing -Z), sized by the sprite's pixels per unit and
// placed by its pivot; tinted by `color`, blended with alpha.

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    void Submit(RenderQueue& queue, const Camera& camera) override;
};

} // namespace engine
