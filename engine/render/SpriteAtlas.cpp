/*
 * Packs pictures painted by code into one texture, row by row, and hands each out as a named
 * sprite. Add reserves a cell at the shelf cursor, lets a callback paint into the texture's own
 * pixels through a SpritePainter, marks the texture for upload and records the sprite. The cursor
 * only moves forwards, so the room of a painted picture is not handed out again. Default builds
 * one shared atlas and paints the plain shapes before its first caller gets it.
 */
#include "engine/render/SpriteAtlas.h"

#include <cmath>

#include "engine/render/SpritePainter.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// One pixel on each side of a cell: neighbours stay two pixels apart, which keeps linear filtering
// at a sprite's edge from picking up the next picture.
constexpr int kPad = 2;
using P = SpritePainter;

void PaintBuiltIns(SpriteAtlas& a) {
    const Color white = Color::White();
    a.Add(
        SpriteAtlas::kWhite, 8, 8, [&](P& p) { p.Fill([](Vec2) { return -10.0f; }, white); }, Vec4(3));
    a.Add(
        SpriteAtlas::kRoundedRect, 64, 64,
        [&](P& p) {
            // The box ends half a pixel inside the cell to leave room for the soft edge. The
            // border of 24 equals the corner radius, so slicing stretches only the middle 16
            // pixels.
            p.Fill([](Vec2 q) { return P::RoundedBox(q, {32, 32}, {31.5f, 31.5f}, 24); }, white);
        },
        Vec4(24));
    a.Add(
        SpriteAtlas::kRoundedRectSmall, 32, 32,
        [&](P& p) {
            p.Fill([](Vec2 q) { return P::RoundedBox(q, {16, 16}, {15.5f, 15.5f}, 8); }, white);
        },
        Vec4(8));
    a.Add(SpriteAtlas::kCircle, 128, 128, [&](P& p) {
        p.Fill([](Vec2 q) { return P::Circle(q, {64, 64}, 63); }, white);
    });
    a.Add(SpriteAtlas::kRing, 128, 128, [&](P& p) {
        // The distance to a circle of radius 56, less 7, is negative between radii 49 and 63.
        p.Fill([](Vec2 q) { return std::abs(P::Circle(q, {64, 64}, 56)) - 7; }, white);
    });
    a.Add(SpriteAtlas::kSoftCircle, 64, 64, [&](P& p) { p.RadialGradient({32, 32}, 32, white); });

    auto arrow = [&](const std::string& name, Vec2 dir) {
        a.Add(name, 96, 96, [=](P& p) {
            Vec2 c{48, 48};
            Vec2 side{-dir.y, dir.x};
            auto shape = [=](Vec2 q) {
                float shaft = P::Segment(q, c - dir * 32.0f, c + dir * 6.0f, 9);
                float head = P::Triangle(q, c + dir * 40.0f, c + side * 28.0f, c - side * 28.0f) - 2;
                return P::Union(shaft, head);
            };
            p.FillOutlined(shape, Color::White(), Color::FromHex(0x2B2D42), 3);
        });
    };
    arrow(SpriteAtlas::kArrowRight, {1, 0});
    arrow(SpriteAtlas::kArrowLeft, {-1, 0});
    arrow(SpriteAtlas::kArrowUp, {0, 1});
    arrow(SpriteAtlas::kArrowDown, {0, -1});
}

} // namespace

SpriteAtlas& SpriteAtlas::Default() {
    static SpriteAtlas* atlas = [] {
        auto* a = new SpriteAtlas(1024, 512);
        PaintBuiltIns(*a);
        a->Texture()->Apply();
        return a;
    }();
    return *atlas;
}

SpriteAtlas::SpriteAtlas(int width, int height) : _texture(std::make_shared<Texture2D>(width, height)) {}

std::shared_ptr<Sprite> SpriteAtlas::Add(const std::string& name, int w, int h,
                                         const std::function<void(SpritePainter&)>& paint, Vec4 border) {
    const int aw = _texture->Width(), ah = _texture->Height();
    // A sprite too wide for the rest of the shelf starts a new one. In the default atlas the
    // built-ins end at x = 828, so a 256-wide sprite (828 + 258 > 1024) moves to y = 130.
    if (_shelfX + w + kPad > aw) {
        _shelfX = 0;
        _shelfY += _shelfH + kPad;
        _shelfH = 0;
    }
    if (w + kPad > aw || _shelfY + h + kPad > ah) return nullptr;
    int x = _shelfX + kPad / 2, y = _shelfY + kPad / 2;
    SpritePainter painter(_texture->Pixels().data(), aw, x, y, w, h);
    paint(painter);
    _shelfX += w + kPad;
    _shelfH = std::max(_shelfH, h);
    _texture->Apply();

    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->texture = _texture;
    // Pixel rows run from the top; texture coordinates from the bottom.
    s->uv =
        Rect(static_cast<float>(x) / static_cast<float>(aw),
             1.0f - static_cast<float>(y + h) / static_cast<float>(ah),
             static_cast<float>(w) / static_cast<float>(aw), static_cast<float>(h) / static_cast<float>(ah));
    s->size = {static_cast<float>(w), static_cast<float>(h)};
    s->border = border;
    // A repeated name takes over its entry in place; holders of the earlier sprite keep it, pixels
    // included.
    for (auto& existing : _sprites)
        if (existing->name == name) {
            existing = s;
            return s;
        }
    _sprites.push_back(s);
    return s;
}

std::shared_ptr<Sprite> SpriteAtlas::Get(const std::string& name) const {
    for (auto& s : _sprites)
        if (s->name == name) return s;
    return nullptr;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> out;
    for (auto& s : _sprites)
        out.push_back(s->name);
    return out;
}

} // namespace engine
