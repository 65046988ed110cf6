/*
 * Shows a small text panel of the last frame's costs. HandleInput flips the flag that Draw tests
 * before anything else. Draw formats the stats into three lines, sizes a dark backing from the
 * font's own measurements, then issues that backing first and one atlas quad per glyph over it.
 */
#include "engine/render/FrameStatsOverlay.h"

#include <cstdio>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"

namespace engine {

void FrameStatsOverlay::HandleInput() {
    if (Input::GetKeyDown(kToggleKey)) visible = !visible;
}

void FrameStatsOverlay::Draw(RenderServer& server, int, int height, const FrameStats& stats) const {
    if (!visible) return;
    char text[160];
    std::snprintf(text, sizeof text, "%d draw calls\n%ld triangles\n%.2f ms  %.0f fps", stats.drawCalls,
                  stats.triangles, static_cast<double>(stats.smoothedFrameTime * 1000.0f),
                  static_cast<double>(stats.FramesPerSecond()));
    auto font = Font::Default();
    const float size = 18.0f, pad = 8.0f;
    float w = font ? font->Measure(text, size) : 200.0f;
    float lines = 3;
    float lh = font ? font->LineHeight(size) : size;
    Quad2D bg;
    // With y up, the box hangs 8 below the top edge and keeps another 8 inside, so text starts at
    // x 16.
    bg.min = {pad, static_cast<float>(height) - pad * 3 - lines * lh};
    bg.max = {pad * 3 + w, static_cast<float>(height) - pad};
    bg.color = Color(0, 0, 0, 0.6f);
    server.DrawQuad2D(bg);
    // Without a font, only the backing is drawn, at the fallback width.
    if (!font) return;
    std::vector<Font::GlyphQuad> glyphs;
    font->Layout(text, size, {pad * 2, static_cast<float>(height) - pad * 2 - font->Ascent(size)}, glyphs);
    RenderHandle atlas = font->Atlas()->Handle(server);
    for (const auto& g : glyphs) {
        Quad2D q;
        q.min = g.min;
        q.max = g.max;
        q.uvMin = g.uvMin;
        q.uvMax = g.uvMax;
        q.texture = atlas;
        q.color = Color::FromHex(0x9BFF7A);
        server.DrawQuad2D(q);
    }
}

} // namespace engine
