#pragma once
// How well a text stands out in a picture, measured as a reader would: the contrast ratio (the WCAG
// formula on relative luminance) between the text's own pixels and the pixels right around its glyphs,
// whatever they are (the text's rim, the ball under it, the track).

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace testing_support {

inline float RelativeLuminance(const engine::Color& c) {
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

inline float ContrastRatio(const engine::Color& a, const engine::Color& b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

struct TextContrast {
    /// Pixels of the text itself, and of its surroundings within `reach` pixels of a glyph.
    int textPixels = 0;
    int aroundPixels = 0;
    /// The median text pixel against the median pixel around it (1 when either is missing).
    float ratio = 1;
};

/// In the box (image pixels, top-left origin, clipped to the picture), the pixels `isText` accepts are the
/// text; every other pixel within `reach` of one of them is what the text is read against.
inline TextContrast MeasureTextContrast(const engine::Image& shot, int x0, int y0, int x1, int y1,
                                        const std::function<bool(const engine::Color&)>& isText,
                                        int reach = 2) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, shot.width - 1);
    y1 = std::min(y1, shot.height - 1);
    TextContrast out;
    if (x1 < x0 || y1 < y0) return out;
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    std::vector<char> text(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            text[static_cast<std::size_t>(y * w + x)] = isText(shot.At(x0 + x, y0 + y)) ? 1 : 0;
    std::vector<float> inside, around;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float l = RelativeLuminance(shot.At(x0 + x, y0 + y));
            if (text[static_cast<std::size_t>(y * w + x)]) {
                inside.push_back(l);
                continue;
            }
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy)
                for (int dx = -reach; dx <= reach && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    near =
                        nx >= 0 && ny >= 0 && nx < w && ny < h && text[static_cast<std::size_t>(ny * w + nx)];
                }
            if (near) around.push_back(l);
        }
    out.textPixels = static_cast<int>(inside.size());
    out.aroundPixels = static_cast<int>(around.size());
    if (inside.empty() || around.empty()) return out;
    auto median = [](std::vector<float>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const float li = median(inside), la = median(around);
    out.ratio = (std::max(li, la) + 0.05f) / (std::min(li, la) + 0.05f);
    return out;
}

} // namespace testing_support
