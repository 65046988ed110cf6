/*
 * Bakes a TrueType font once into an atlas, then turns UTF-8 text into textured quads. Load packs
 * the glyphs of kRanges and stores their coverage as the alpha of a white texture. Layout and
 * Measure share the decoder and the glyph tables and scale the baked metrics by size / kBakeSize,
 * so one atlas serves all sizes. The two macros place the stb function bodies here; defining them
 * in another linked source would give duplicate symbols.
 */
#include "engine/render/Font.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

constexpr float kBakeSize = 48.0f;
constexpr int kAtlasSize = 1024;

struct Range {
    char32_t first;
    int count;
};
// Printable ASCII, 0xA0 to 0xFF, Cyrillic from 0x400 to 0x45F, and the ellipsis. Text outside
// these falls back to '?'. More ranges need room in the atlas.
constexpr Range kRanges[] = {{0x20, 95}, {0xA0, 96}, {0x400, 96}, {0x2026, 1}};

// Decodes one code point; malformed bytes read as U+FFFD and advance by one.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte give the length; a stray continuation byte gives 0.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the payload bits of the lead byte. For 0xD0 0x96 that is 0x10, and adding the low six
    // bits of the second byte gives 0x416.
    char32_t cp = len == 1 ? b : b & (0xFF >> (len + 1));
    for (int k = 1; k < len; ++k) {
        auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        // Skipping only the lead byte lets a good character right after it survive: 0xD0 0x41
        // reads as U+FFFD, then 'A'.
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += static_cast<std::size_t>(len);
    return cp;
}

} // namespace

struct Font::Impl {
    // info points into these bytes, so they must stay alive and unmoved as long as the font is
    // used.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    std::vector<stbtt_packedchar> chars[std::size(kRanges)];
    float ascent = 0, descent = 0, lineGap = 0; // at kBakeSize

    // Tells only that a code point lies in a baked range, not that the font has a glyph for it.
    const stbtt_packedchar* Find(char32_t cp) const {
        for (std::size_t r = 0; r < std::size(kRanges); ++r)
            if (cp >= kRanges[r].first && cp < kRanges[r].first + static_cast<char32_t>(kRanges[r].count))
                return &chars[r][cp - kRanges[r].first];
        return nullptr;
    }
};

Font::Font() : _impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<Font> {
        if (error) *error = "Font " + path + ": " + why;
        return nullptr;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot be opened");
    std::shared_ptr<Font> font(new Font());
    Impl& f = *font->_impl;
    f.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A negative offset means stb does not recognise the data. Index 0 takes the first font of a
    // collection.
    if (f.data.empty() || stbtt_GetFontOffsetForIndex(f.data.data(), 0) < 0 ||
        !stbtt_InitFont(&f.info, f.data.data(), stbtt_GetFontOffsetForIndex(f.data.data(), 0)))
        return fail("is not a TrueType font");

    std::vector<unsigned char> coverage(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
    stbtt_pack_context pc;
    // Two pixels of padding keep texture filtering from picking up neighbouring glyphs.
    if (!stbtt_PackBegin(&pc, coverage.data(), kAtlasSize, kAtlasSize, 0, 2, nullptr))
        return fail("cannot pack");
    // Glyphs take twice the pixels each way in the atlas, while their offsets stay in kBakeSize
    // units. Quad sizes must therefore come from xoff and yoff, not from the atlas box.
    stbtt_PackSetOversampling(&pc, 2, 2);
    std::vector<stbtt_pack_range> ranges;
    for (std::size_t r = 0; r < std::size(kRanges); ++r) {
        f.chars[r].resize(static_cast<std::size_t>(kRanges[r].count));
        stbtt_pack_range pr{};
        pr.font_size = kBakeSize;
        pr.first_unicode_codepoint_in_range = static_cast<int>(kRanges[r].first);
        pr.num_chars = kRanges[r].count;
        // stb writes through this pointer during packing, so the vector must not be resized after
        // this.
        pr.chardata_for_range = f.chars[r].data();
        ranges.push_back(pr);
    }
    int packed = stbtt_PackFontRanges(&pc, f.data.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
    stbtt_PackEnd(&pc);
    // The font stays usable: a glyph that did not fit keeps its zeroed record and gives neither
    // quad nor advance.
    if (!packed) Log::Error("Font " + path + ": some glyphs did not fit the atlas");

    float scale = stbtt_ScaleForPixelHeight(&f.info, kBakeSize);
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&f.info, &asc, &desc, &gap);
    f.ascent = static_cast<float>(asc) * scale;
    f.descent = static_cast<float>(desc) * scale;
    f.lineGap = static_cast<float>(gap) * scale;

    font->_atlas = std::make_shared<Texture2D>(kAtlasSize, kAtlasSize);
    auto& px = font->_atlas->Pixels();
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        px[i * 4] = px[i * 4 + 1] = px[i * 4 + 2] = 255;
        px[i * 4 + 3] = coverage[i];
    }
    font->_atlas->Apply();
    return font;
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font;
    static bool tried = false;
    if (tried) return font;
    // Set before the search, so a failure is remembered too: later calls return null without
    // searching or logging again.
    tried = true;
    std::vector<std::string> candidates = {
        (std::filesystem::path(AssetDatabase::Root()) / "fonts" / "DejaVuSans-Bold.ttf").string(),
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    std::string lastError;
    for (auto& path : candidates) {
        if (!std::filesystem::exists(path)) continue;
        font = Load(path, &lastError);
        if (font) return font;
    }
    Log::Error("No font found (install fonts-dejavu-core or add assets/fonts/DejaVuSans-Bold.ttf)" +
               (lastError.empty() ? std::string() : ": " + lastError));
    return nullptr;
}

float Font::LineHeight(float size) const {
    const Impl& f = *_impl;
    // Descent is negative, hence the subtraction. The scale makes ascent minus descent equal
    // kBakeSize, so without a line gap the height equals size.
    return (f.ascent - f.descent + f.lineGap) * size / kBakeSize;
}
float Font::Ascent(float size) const {
    return _impl->ascent * size / kBakeSize;
}
float Font::Descent(float size) const {
    return _impl->descent * size / kBakeSize;
}

bool Font::HasGlyph(char32_t cp) const {
    // Glyph index 0 is the font's missing glyph.
    return _impl->Find(cp) != nullptr && stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(cp)) != 0;
}

Vec2 Font::Layout(std::string_view utf8, float size, Vec2 origin, std::vector<GlyphQuad>& out) const {
    const Impl& f = *_impl;
    const float k = size / kBakeSize;
    const float inv = 1.0f / static_cast<float>(kAtlasSize);
    Vec2 pen = origin;
    // No step in the loop header: NextCodePoint moves i on by at least one byte, which ends the
    // loop.
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = NextCodePoint(utf8, i);
        if (cp == '\n') {
            pen.x = origin.x;
            pen.y -= LineHeight(size);
            continue;
        }
        const stbtt_packedchar* pc = f.Find(cp);
        if (!pc) pc = f.Find('?');
        if (!pc) continue;
        // Packed boxes are top-down around the baseline: flip them into y-up screen space. Blanks get
        // no quad, only their advance.
        bool blank = cp == ' ' || cp == 0xA0 || cp == '\t';
        // A tab is in no range, so it advances by the width of '?' without drawing it.
        if (!blank && pc->x1 > pc->x0 && pc->y1 > pc->y0) {
            GlyphQuad q;
            // At size 24, k is 0.5, so a yoff of -34 puts the top 17 above the baseline.
            q.min = {pen.x + pc->xoff * k, pen.y - pc->yoff2 * k};
            q.max = {pen.x + pc->xoff2 * k, pen.y - pc->yoff * k};
            // Atlas rows count from the top and v from the bottom: a box from row 0 to 48 spans v
            // 0.953125 to 1.
            q.uvMin = {pc->x0 * inv, 1.0f - pc->y1 * inv};
            q.uvMax = {pc->x1 * inv, 1.0f - pc->y0 * inv};
            out.push_back(q);
        }
        pen.x += pc->xadvance * k;
    }
    // The pen ends on the last line, so another run can continue from it, but a newline there
    // returns to that run's own origin.
    return pen;
}

// Must decode, fall back and advance just as Layout does, or measured text will not line up with
// drawn text.
float Font::Measure(std::string_view utf8, float size) const {
    const Impl& f = *_impl;
    const float k = size / kBakeSize;
    float widest = 0, line = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = NextCodePoint(utf8, i);
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        const stbtt_packedchar* pc = f.Find(cp);
        if (!pc) pc = f.Find('?');
        if (pc) line += pc->xadvance * k;
    }
    // The last line has no newline to close it, so it is compared here.
    return std::max(widest, line);
}

} // namespace engine
