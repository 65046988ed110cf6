#pragma once
// A TrueType font baked into an atlas texture with stb_truetype (Latin, Latin-1 and Cyrillic), laid out
// as glyph quads for the 2D path. The atlas is white with coverage in alpha, so the quad colour is the text
// colour. Sizes are pixel heights (ascent to descent); baked glyphs scale smoothly to other sizes.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture2D;

class Font {
public:
    struct GlyphQuad {
        /// Pixels, lower-left origin, y up.
        Vec2 min, max;
        /// Atlas coordinates, lower-left origin.
        Vec2 uvMin, uvMax;
    };

    /// Null (with `error` set) when the file is missing or not a font.
    static std::shared_ptr<Font> Load(const std::string& path, std::string* error = nullptr);
    /// The game's font: the bundled one under assets/fonts, else the system's DejaVu Sans Bold. Null with an
    /// error in the log when neither exists.
    static std::shared_ptr<Font> Default();

    ~Font();

    /// Distance between baselines at `size`.
    float LineHeight(float size) const;
    float Ascent(float size) const;
    /// Negative: below the baseline.
    float Descent(float size) const;
    /// Width of one line of UTF-8 text at `size` (the widest line when it holds newlines).
    float Measure(std::string_view utf8, float size) const;
    /// Appends one quad per visible glyph; `origin` is the start of the first baseline; a newline starts
    /// the next line one line height lower. Returns the end of the last line's pen position.
    Vec2 Layout(std::string_view utf8, float size, Vec2 origin, std::vector<GlyphQuad>& out) const;
    /// Whether the font has a glyph for this code point (others draw as '?').
    bool HasGlyph(char32_t codePoint) const;

    const std::shared_ptr<Texture2D>& Atlas() const { return _atlas; }

private:
    struct Impl;
    Font();
    std::unique_ptr<Impl> _impl;
    std::shared_ptr<Texture2D> _atlas;
};

} // namespace engine
