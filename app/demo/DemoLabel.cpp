/*
 * Registers a drawing callback with the render system when the component is enabled and removes it
 * when disabled. The callback draws a panel, then the caption and a second line over it. It reads
 * the configuration and the click count at each draw, so Configure also takes effect after
 * enabling.
 */
#include "app/demo/DemoLabel.h"

#include <vector>

#include "app/demo/DemoClickBurst.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace demo {

namespace {

// Y grows upwards here: the ascent is taken off the top to get the baseline, and half the measured
// width is taken off the centre to get the left end.
void DrawText(RenderServer& server, const Font& font, const std::string& s, float size, Vec2 centreTop,
              Color c) {
    std::vector<Font::GlyphQuad> glyphs;
    float w = font.Measure(s, size);
    font.Layout(s, size, {centreTop.x - w * 0.5f, centreTop.y - font.Ascent(size)}, glyphs);
    RenderHandle atlas = font.Atlas()->Handle(server);
    for (const auto& g : glyphs) {
        Quad2D q;
        q.min = g.min;
        q.max = g.max;
        q.uvMin = g.uvMin;
        q.uvMax = g.uvMax;
        q.texture = atlas;
        q.color = c;
        server.DrawQuad2D(q);
    }
}

} // namespace

void DemoLabel::OnEnable() {
    Ref<DemoLabel> self(this);
    _overlay = RenderSystem::Get().AddOverlay(0, [self](RenderServer& server, int width, int height) {
        // The callback runs later than OnEnable, so it tests its Ref before using the component.
        if (!self) return;
        auto font = Font::Default();
        if (!font) return;
        // Sizes are given for a width of 540; at 1080 the scale is 2 and the caption's size 40
        // becomes 80.
        float scale = static_cast<float>(width) / 540.0f;
        // A rounded panel behind the caption, from the sprite atlas.
        auto panel = SpriteAtlas::Default().Get("RoundedRect");
        Quad2D bg;
        bg.min = {width * 0.15f, height - 120.0f * scale};
        bg.max = {width * 0.85f, height - 20.0f * scale};
        bg.texture = panel->texture->Handle(server);
        bg.uvMin = {panel->uv.x, panel->uv.y};
        bg.uvMax = {panel->uv.x + panel->uv.width, panel->uv.y + panel->uv.height};
        bg.color = Color(0.1f, 0.12f, 0.2f, 0.55f);
        server.DrawQuad2D(bg);
        DrawText(server, *font, self->_config.text, 40.0f * scale, {width * 0.5f, height - 30.0f * scale},
                 Color::White());
        std::string sub = "Tap the ground";
        if (self->_config.clicks && self->_config.clicks->Clicks() > 0)
            sub = "Taps: " + std::to_string(self->_config.clicks->Clicks());
        DrawText(server, *font, sub, 22.0f * scale, {width * 0.5f, height - 80.0f * scale},
                 Color::FromHex(0xFFD166));
    });
}

void DemoLabel::OnDisable() {
    // Find may give null, and then there is nothing to remove the overlay from.
    if (RenderSystem* rs = RenderSystem::Find()) rs->RemoveOverlay(_overlay);
    _overlay = 0;
}

} // namespace demo
