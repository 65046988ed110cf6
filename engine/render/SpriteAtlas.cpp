/*
 * Paints small pictures into one shared texture and hands each out as a Sprite covering its
 * region. Add places a picture on the current shelf, a row filled left to right, runs the paint
 * function on that area, then records the sprite under its name for Get. The built-in pictures are
 * described by distance functions that are negative inside a shape, in sprite pixels with y up,
 * and later fills cover earlier ones.
 */
#include "engine/render/SpriteAtlas.h"

#include <cmath>

#include "engine/render/SpritePainter.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

constexpr int kPad = 2;
using P = SpritePainter;

void PaintBuiltIns(SpriteAtlas& a) {
    const Color white = Color::White();
    const Color ink = Color::FromHex(0x2B2D42);
    // The constant -10 puts every pixel inside the shape. A border of 3 on each side leaves the
    // middle 2 of 8 pixels to stretch.
    a.Add(
        "White", 8, 8, [&](P& p) { p.Fill([](Vec2) { return -10.0f; }, white); }, Vec4(3));
    a.Add(
        "RoundedRect", 64, 64,
        [&](P& p) {
            // The border equals the corner radius of 24, so the corners keep their shape when
            // sliced and the middle 16 pixels stretch.
            p.Fill([](Vec2 q) { return P::RoundedBox(q, {32, 32}, {31.5f, 31.5f}, 24); }, white);
        },
        Vec4(24));
    a.Add(
        "RoundedRectSmall", 32, 32,
        [&](P& p) {
            p.Fill([](Vec2 q) { return P::RoundedBox(q, {16, 16}, {15.5f, 15.5f}, 8); }, white);
        },
        Vec4(8));
    a.Add("Circle", 128, 128, [&](P& p) {
        p.Fill([](Vec2 q) { return P::Circle(q, {64, 64}, 63); }, white);
    });
    a.Add("Ring", 128, 128, [&](P& p) {
        // Taking the absolute distance to a circle turns it into a band: radius 56, 7 to either
        // side, so 49 to 63.
        p.Fill([](Vec2 q) { return std::abs(P::Circle(q, {64, 64}, 56)) - 7; }, white);
    });
    a.Add("SoftCircle", 64, 64, [&](P& p) { p.RadialGradient({32, 32}, 32, white); });

    a.Add("Coin", 128, 128, [&](P& p) {
        Vec2 c{64, 64};
        p.Fill([&](Vec2 q) { return P::Circle(q, c, 62); }, Color::FromHex(0xC98A0B));
        p.Fill([&](Vec2 q) { return P::Circle(q, c, 54); }, Color::FromHex(0xFFC83D));
        p.Fill([&](Vec2 q) { return std::abs(P::Circle(q, c, 42)) - 3; }, Color::FromHex(0xE0A520));
        // A raised bar across the face, and a highlight where the light catches the rim.
        p.Fill([&](Vec2 q) { return P::RoundedBox(q, c, {8, 26}, 6); }, Color::FromHex(0xE0A520));
        p.Fill([&](Vec2 q) { return P::Segment(q, {36, 90}, {50, 102}, 5); }, Color(1, 1, 1, 0.7f));
    });

    a.Add("Bucket", 128, 128, [&](P& p) {
        const Color metal = Color::FromHex(0x8D99AE), dark = Color::FromHex(0x5C677D);
        // Painted first, so the body and rim hide the lower part of this full ring.
        p.Fill([](Vec2 q) { return std::abs(P::Circle(q, {64, 86}, 40)) - 4; }, dark); // handle
        p.Fill(
            [](Vec2 q) {
                // The box cuts the long triangle off at y 14, where it is still about 49 pixels
                // wide against 100 at the top, which gives the tapered body a flat bottom.
                return P::Intersect(P::Triangle(q, {14, 92}, {114, 92}, {64, -60}),
                                    P::RoundedBox(q, {64, 54}, {50, 40}, 4));
            },
            metal);
        p.Fill([](Vec2 q) { return P::RoundedBox(q, {64, 90}, {54, 8}, 6); }, dark); // rim
        p.Fill([](Vec2 q) { return P::RoundedBox(q, {64, 50}, {34, 3}, 3); }, Color(1, 1, 1, 0.35f));
    });

    auto hand = [&](P& p, bool pressing) {
        // Only the index finger changes: with its radius of 10, the tip drops from y 128 to 102
        // when pressing.
        float fingerTop = pressing ? 92.0f : 118.0f;
        auto shape = [=](Vec2 q) {
            float palm = P::RoundedBox(q, {66, 40}, {30, 30}, 14);
            float index = P::Segment(q, {48, 60}, {48, fingerTop}, 10);
            float f2 = P::Segment(q, {68, 56}, {68, 76}, 9.5f);
            float f3 = P::Segment(q, {86, 52}, {86, 70}, 9);
            float thumb = P::Segment(q, {34, 34}, {24, 58}, 9);
            return P::Union(P::Union(palm, index), P::Union(P::Union(f2, f3), thumb));
        };
        p.FillOutlined(shape, white, ink, 4);
        // Knuckle lines keep the folded fingers readable.
        p.Fill(
            [](Vec2 q) {
                return P::Segment(q, {60, 62}, {94, 58}, 1.5f);
            },
            Color(ink.r, ink.g, ink.b, 0.6f));
    };
    a.Add("Hand", 128, 128, [&](P& p) { hand(p, false); });
    a.Add("HandPressing", 128, 128, [&](P& p) { hand(p, true); });
    // Lifted off the screen: the pointing hand with two short strokes beside the fingertip.
    a.Add("HandUp", 128, 128, [&](P& p) {
        hand(p, false);
        p.Fill(
            [](Vec2 q) {
                // The strokes mirror each other about x = 48, the centre line of the index finger.
                return P::Union(P::Segment(q, {24, 112}, {32, 120}, 2.5f),
                                P::Segment(q, {72, 112}, {64, 120}, 2.5f));
            },
            ink);
    });

    a.Add("Lock", 128, 128, [&](P& p) {
        const Color body = Color::FromHex(0xF4B942), shackle = Color::FromHex(0x8D99AE);
        p.Fill(
            [](Vec2 q) {
                float ring = std::abs(P::Circle(q, {64, 80}, 28)) - 8;
                return P::Intersect(ring, -(q.y - 60)); // upper half only
            },
            shackle);
        // The legs stand at 64 minus and plus 28, the ring's radius, and run down behind the body,
        // which is painted later and reaches up to y 74.
        p.Fill([](Vec2 q) { return P::Segment(q, {36, 60}, {36, 80}, 8); }, shackle);
        p.Fill([](Vec2 q) { return P::Segment(q, {92, 60}, {92, 80}, 8); }, shackle);
        p.FillOutlined(
            [](Vec2 q) {
                return P::RoundedBox(q, {64, 40}, {44, 34}, 10);
            },
            body, Color::FromHex(0xB07D10), 3);
        p.Fill(
            [](Vec2 q) {
                return P::Union(P::Circle(q, {64, 48}, 9), P::Triangle(q, {56, 22}, {72, 22}, {64, 46}));
            },
            ink);
    });

    auto arrow = [&](const std::string& name, Vec2 dir) {
        a.Add(name, 96, 96, [=](P& p) {
            Vec2 c{48, 48};
            // The direction turned a quarter turn to the left. For {1, 0} it is {0, 1}, so the
            // head has its tip at (88, 48) and its base corners at (48, 76) and (48, 20).
            Vec2 side{-dir.y, dir.x};
            auto shape = [=](Vec2 q) {
                float shaft = P::Segment(q, c - dir * 32.0f, c + dir * 6.0f, 9);
                float head = P::Triangle(q, c + dir * 40.0f, c + side * 28.0f, c - side * 28.0f) - 2;
                return P::Union(shaft, head);
            };
            p.FillOutlined(shape, Color::White(), Color::FromHex(0x2B2D42), 3);
        });
    };
    arrow("ArrowRight", {1, 0});
    arrow("ArrowLeft", {-1, 0});
    arrow("ArrowUp", {0, 1});
    arrow("ArrowDown", {0, -1});
}

} // namespace

// Built on the first call and never deleted, so it can still be used while other static objects
// are being destroyed.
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
    // Starts a new shelf below the tallest picture of this one. In the default atlas HandPressing
    // ends at x 956; HandUp needs 130 more, which passes 1024, so it opens the shelf at y 130.
    if (_shelfX + w + kPad > aw) {
        _shelfX = 0;
        _shelfY += _shelfH + kPad;
        _shelfH = 0;
    }
    // A picture too wide for the texture or too tall for the space left gives null, and paint is
    // not called.
    if (w + kPad > aw || _shelfY + h + kPad > ah) return nullptr;
    // Half the padding goes on each side, leaving 2 pixels between neighbours so filtering at an
    // edge does not pick up the next picture.
    int x = _shelfX + kPad / 2, y = _shelfY + kPad / 2;
    SpritePainter painter(_texture->Pixels().data(), aw, x, y, w, h);
    // Runs before Add returns and is not stored, so paint functions may capture locals by
    // reference.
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
    // Adding a name again replaces what Get returns. Holders of the old sprite keep it, and its
    // pixels stay in place because the new picture has its own area.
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
