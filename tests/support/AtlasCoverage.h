#pragma once
// How much of a sprite's region of its atlas a painter covered: opaque pixels, counted on the atlas texture
// (a Texture2D, as every atlas has).

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace testing_support {

inline int CoveredPixels(const engine::Sprite& s) {
    const auto& tex = dynamic_cast<const engine::Texture2D&>(*s.texture);
    const int x0 = static_cast<int>(s.uv.x * tex.Width()), w = static_cast<int>(s.size.x);
    const int y0 = static_cast<int>((1 - s.uv.y - s.uv.height) * tex.Height()),
              h = static_cast<int>(s.size.y);
    int covered = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            covered += tex.GetPixel(x, y).a > 0.5f;
    return covered;
}

} // namespace testing_support
