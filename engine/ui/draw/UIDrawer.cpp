/*
 * Turns the interface's draw commands into 2D quads on the render server. Install hooks one drawer
 * into the render system as an overlay, which builds a fresh draw list each time it runs and draws
 * it in list order, so later commands cover earlier ones. Images look up their sprite in the atlas
 * and may be cut into nine parts. Labels are split into words, wrapped, aligned and laid out as
 * glyph quads before any of them is drawn. Y grows upwards throughout, so later text lines have
 * smaller y.
 */
#include "engine/ui/draw/UIDrawer.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {
namespace {

// Holds no data: its presence among the runtime's subsystems is what tells Install that it has
// already run there.
struct InstalledMarker : Subsystem {};

// Part `part` (fractions) of the region `uv`.
Rect SubUv(const Rect& uv, const Rect& part) {
    // For example, the right half {0.5, 0, 0.5, 1} of the region {0.5, 0, 0.25, 0.5} is {0.625, 0,
    // 0.125, 0.5}.
    return {uv.x + part.x * uv.width, uv.y + part.y * uv.height, part.width * uv.width,
            part.height * uv.height};
}

// The colour is passed apart from the command because a label's quads each take the colour of
// their own text run; only the grayscale is read from `c`.
Quad2D MakeQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, RenderHandle texture, const UIDrawCommand& c,
                Color color) {
    Quad2D q;
    q.min = min;
    q.max = max;
    q.uvMin = uvMin;
    q.uvMax = uvMax;
    q.texture = texture;
    q.color = color;
    q.grayscale = c.grayscale;
    return q;
}

} // namespace

void UIDrawer::Install() {
    Runtime& rt = Runtime::Current();
    if (rt.FindSubsystem<InstalledMarker>()) return;
    rt.GetOrAddSubsystem<InstalledMarker>();
    // Owned by the overlay's lambda, so the font found for the first label is kept from one frame
    // to the next.
    auto drawer = std::make_shared<UIDrawer>();
    // Above the game's own overlays, below the frame statistics.
    RenderSystem::Get().AddOverlay(100, [drawer](RenderServer& server, int, int) {
        drawer->Draw(server, UISystem::Current().BuildDrawList());
    });
}

void UIDrawer::Draw(RenderServer& server, const std::vector<UIDrawCommand>& commands) {
    for (const UIDrawCommand& c : commands) {
        switch (c.kind) {
        case UIDrawCommand::Kind::Quad:
            DrawQuad(server, c);
            break;
        case UIDrawCommand::Kind::Texture: {
            if (!c.texture) break;
            const RenderHandle h = c.texture->Handle(server);
            server.DrawQuad2D(MakeQuad(c.rect.Min(), c.rect.Max(), c.uv.Min(), c.uv.Max(), h, c, c.color));
            break;
        }
        case UIDrawCommand::Kind::Text:
            DrawText(server, c);
            break;
        }
    }
}

void UIDrawer::DrawQuad(RenderServer& server, const UIDrawCommand& c) {
    std::shared_ptr<Sprite> sprite = c.sprite.empty() ? nullptr : SpriteAtlas::Default().Get(c.sprite);
    // With no sprite name, or no sprite or texture behind it, the rectangle is still drawn in the
    // command's colour, with texture handle 0.
    if (!sprite || !sprite->texture) {
        server.DrawQuad2D(MakeQuad(c.rect.Min(), c.rect.Max(), {0, 0}, {1, 1}, 0, c, c.color));
        return;
    }
    const RenderHandle tex = sprite->texture->Handle(server);
    const Rect uv = SubUv(sprite->uv, c.uv);
    const Vec4 b = sprite->border;
    // The size test also guards the nine-part path below, which divides by the sprite's width and
    // height.
    if (!c.sliced || b == Vec4(0) || sprite->size.x <= 0 || sprite->size.y <= 0) {
        server.DrawQuad2D(MakeQuad(c.rect.Min(), c.rect.Max(), uv.Min(), uv.Max(), tex, c, c.color));
        return;
    }
    // Nine parts: borders at their pixel size (times the canvas scale), shrunk when the rectangle is small.
    const float sx = std::min({c.scale, c.rect.width / std::max(1.0f, b.x + b.z)});
    // Borders of 20 and 20 in a height of 30 at scale 1 give 30 / 40 = 0.75, so each shrinks to 15
    // and they meet without overlapping. The floor of 1 keeps the divisor above zero when this
    // axis has no border.
    const float sy = std::min({c.scale, c.rect.height / std::max(1.0f, b.y + b.w)});
    const float xs[4] = {c.rect.x, c.rect.x + b.x * sx, c.rect.x + c.rect.width - b.z * sx,
                         c.rect.x + c.rect.width};
    const float ys[4] = {c.rect.y, c.rect.y + b.y * sy, c.rect.y + c.rect.height - b.w * sy,
                         c.rect.y + c.rect.height};
    const Rect& su = sprite->uv;
    // The cuts in the texture are fractions of the sprite's own size and ignore sx and sy, so a
    // shrunken border is squeezed and not cropped. A border of 16 on a sprite 64 wide cuts at a
    // quarter of its region.
    const float us[4] = {su.x, su.x + su.width * b.x / sprite->size.x,
                         su.x + su.width * (1 - b.z / sprite->size.x), su.x + su.width};
    const float vs[4] = {su.y, su.y + su.height * b.y / sprite->size.y,
                         su.y + su.height * (1 - b.w / sprite->size.y), su.y + su.height};
    // Parts without any extent are skipped, such as the middle row when the borders already fill
    // the height.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                server.DrawQuad2D(MakeQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]},
                                           {us[i + 1], vs[j + 1]}, tex, c, c.color));
}

void UIDrawer::DrawText(RenderServer& server, const UIDrawCommand& c) {
    if (!c.text) return;
    if (!_fontTried) {
        _font = Font::Default();
        // Set even when no font was found, so a missing font is looked up once and not for every
        // label.
        _fontTried = true;
    }
    if (!_font || !_font->Atlas()) return;
    const Text& text = *c.text;
    const float size = text.fontSize * c.scale;
    const Color tint = text.GetTint();
    auto colourOf = [&](const Color& run) {
        // All three alphas multiply: a run at 0.5 with a tint of 1 in a group at 0.5 is drawn at
        // 0.25.
        return Color(run.r * tint.r, run.g * tint.g, run.b * tint.b, run.a * tint.a * c.groupAlpha);
    };

    // The smallest unit that wrapping moves: a word with its trailing spaces, or an inline sprite,
    // in which case `text` stays empty.
    struct Piece {
        std::string text;
        Color color;
        std::shared_ptr<Sprite> sprite;
        float width = 0;
    };
    // Starts with one line, so lines.back() is valid from the first run and lines.size() - 1 below
    // cannot wrap around.
    std::vector<std::vector<Piece>> lines(1);
    for (const TextRun& run : text.Runs()) {
        if (run.sprite >= 0) {
            // A run whose sprite index is past the sheet, or whose sprite is not found, is dropped
            // and takes no width.
            if (static_cast<std::size_t>(run.sprite) >= text.spriteSheet.size()) continue;
            auto sprite = SpriteAtlas::Default().Get(text.spriteSheet[static_cast<std::size_t>(run.sprite)]);
            if (!sprite) continue;
            // Inline sprites are as tall as the text size: one of 32 by 16 at size 20 is 40 wide.
            // A sprite without height counts as square.
            const float aspect = sprite->size.y > 0 ? sprite->size.x / sprite->size.y : 1.0f;
            lines.back().push_back({{}, run.color, sprite, size * aspect});
            continue;
        }
        std::size_t start = 0;
        // The bound includes the end of the text, so "a\n" gives the line "a" and then an empty
        // one. A run without a newline leaves its line open for the next run.
        while (start <= run.text.size()) {
            const std::size_t nl = run.text.find('\n', start);
            const std::string part =
                run.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            // Word by word (each with its trailing spaces), so long lines can wrap between words.
            std::size_t w = 0;
            while (w < part.size()) {
                std::size_t end = part.find(' ', w);
                // Spaces at the start of a part become a piece of their own, and each round moves
                // past at least one character, so the loop ends.
                end = end == std::string::npos ? part.size() : part.find_first_not_of(' ', end);
                if (end == std::string::npos) end = part.size();
                const std::string word = part.substr(w, end - w);
                lines.back().push_back({word, run.color, nullptr, _font->Measure(word, size)});
                w = end;
            }
            if (nl == std::string::npos) break;
            lines.emplace_back();
            start = nl + 1;
        }
    }

    if (text.wordWrap && c.rect.width > 0) {
        std::vector<std::vector<Piece>> wrapped;
        for (auto& line : lines) {
            wrapped.emplace_back();
            float width = 0;
            for (Piece& p : line) {
                // In a width of 100, pieces of 60, 30 and 20 break before the third, as 110 is too
                // much. A piece wider than the rectangle gets a line to itself and is not split.
                if (!wrapped.back().empty() && width + p.width > c.rect.width) {
                    wrapped.emplace_back();
                    width = 0;
                }
                width += p.width;
                wrapped.back().push_back(std::move(p));
            }
        }
        lines = std::move(wrapped);
    }

    const float ascent = _font->Ascent(size);
    const float descent = _font->Descent(size);
    const float lineHeight = _font->LineHeight(size);
    // The descent is negative, so subtracting it adds height: ascent 16, descent -4, line height
    // 24 and three lines make 20 + 48 = 68.
    const float blockHeight = ascent - descent + lineHeight * static_cast<float>(lines.size() - 1);
    const float fx = AnchorFractionX(text.alignment);
    const float fy = AnchorFractionY(text.alignment);
    // Fraction 1 puts the block at the top of the rectangle and 0 at the bottom. With y 0, height
    // 100, block 68 and fraction 0.5 the top is 84, leaving 16 free on either side.
    const float top = c.rect.y + c.rect.height - (c.rect.height - blockHeight) * (1.0f - fy);
    const RenderHandle atlas = _font->Atlas()->Handle(server);
    std::vector<Font::GlyphQuad> glyphs;
    // Laid out first and drawn after, so the rim of a later word never covers an earlier one.
    std::vector<Quad2D> quads;
    // Runs parallel to `quads`, so every push to one needs a push to the other; the outline pass
    // uses it to pass over inline sprites.
    std::vector<bool> isGlyph;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        float width = 0;
        for (const Piece& p : lines[li])
            width += p.width;
        // Each line is aligned by its own width, trailing spaces included: a line of 120 in a
        // rectangle of 200 at fraction 0.5 starts 40 in.
        float x = c.rect.x + (c.rect.width - width) * fx;
        const float baseline = top - ascent - lineHeight * static_cast<float>(li);
        for (const Piece& p : lines[li]) {
            if (p.sprite) {
                const Rect& uv = p.sprite->uv;
                const RenderHandle tex = p.sprite->texture ? p.sprite->texture->Handle(server) : 0;
                // Inline sprites keep their own colours, faded with the label.
                const Color white = colourOf(Color(1, 1, 1, p.color.a));
                quads.push_back(MakeQuad({x, baseline + descent}, {x + p.width, baseline + descent + size},
                                         uv.Min(), uv.Max(), tex, c, white));
                isGlyph.push_back(false);
            } else {
                glyphs.clear();
                _font->Layout(p.text, size, {x, baseline}, glyphs);
                const Color col = colourOf(p.color);
                for (const Font::GlyphQuad& g : glyphs) {
                    quads.push_back(MakeQuad(g.min, g.max, g.uvMin, g.uvMax, atlas, c, col));
                    isGlyph.push_back(true);
                }
            }
            x += p.width;
        }
    }
    if (text.outline.Visible()) {
        const float reach = text.outline.width * c.scale;
        for (std::size_t i = 0; i < quads.size(); ++i) {
            if (!isGlyph[i]) continue;
            Quad2D rim = quads[i];
            // As see-through as the glyph it rims: a fading text takes its outline with it.
            rim.color = Color(text.outline.color.r, text.outline.color.g, text.outline.color.b,
                              text.outline.color.a * quads[i].color.a);
            // Each glyph is drawn again once per direction, so an outline multiplies the number of
            // quads a label costs.
            for (const Vec2& d : TextOutline::Directions()) {
                Quad2D shifted = rim;
                shifted.min += d * reach;
                shifted.max += d * reach;
                server.DrawQuad2D(shifted);
            }
        }
    }
    for (const Quad2D& q : quads)
        server.DrawQuad2D(q);
}

} // namespace engine::ui
