#pragma once
// Pictures painted by code into one atlas texture: the plain shapes every interface needs (below), painted
// the first time the atlas is asked for, and whatever a game adds to it (Add). Interface elements and sprite
// renderers share the sprites by name.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class Texture2D;
class SpritePainter;

class SpriteAtlas {
public:
    static constexpr const char* kWhite = "White";
    /// Sliced panels and buttons.
    static constexpr const char* kRoundedRect = "RoundedRect";
    static constexpr const char* kRoundedRectSmall = "RoundedRectSmall";
    static constexpr const char* kCircle = "Circle";
    static constexpr const char* kRing = "Ring";
    /// Particles.
    static constexpr const char* kSoftCircle = "SoftCircle";
    static constexpr const char* kArrowLeft = "ArrowLeft";
    static constexpr const char* kArrowRight = "ArrowRight";
    static constexpr const char* kArrowUp = "ArrowUp";
    static constexpr const char* kArrowDown = "ArrowDown";

    /// The shared atlas, with the plain shapes painted on first use.
    static SpriteAtlas& Default();

    SpriteAtlas(int width, int height);

    /// Paints a w x h sprite into the next free place; null when the atlas is full.
    std::shared_ptr<Sprite> Add(const std::string& name, int w, int h,
                                const std::function<void(SpritePainter&)>& paint, Vec4 border = Vec4(0));
    /// The sprite of that name, or null.
    std::shared_ptr<Sprite> Get(const std::string& name) const;
    std::vector<std::string> Names() const;
    const std::shared_ptr<Texture2D>& Texture() const { return _texture; }

private:
    std::shared_ptr<Texture2D> _texture;
    std::vector<std::shared_ptr<Sprite>> _sprites;
    int _shelfX = 0, _shelfY = 0, _shelfH = 0;
};

} // namespace engine
