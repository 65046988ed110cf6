/*
 * Paints the interface's pictures from distance functions instead of loading image files. A shape
 * is a function of a point that is negative inside and positive outside; Union, Intersect and abs
 * combine or hollow out such functions, and a later fill covers an earlier one, so the order of
 * the fills is the order of the layers. Ensure goes through all the names and AddOnce paints those
 * the atlas lacks. Get runs Ensure before it looks a name up, so callers need no setup call.
 */
#include "game/scenes/templates/GameSprites.h"

#include <cmath>
#include <functional>

#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpritePainter.h"

namespace {

using P = engine::SpritePainter;
using engine::Color;
using engine::Vec2;

// The coordinates below are pixels on this square, with y upwards and the centre at {64, 64};
// changing the size means redoing them all.
constexpr int kSize = 128;

// The name decides: if the atlas already holds one, its picture stays and paint is not used, which
// makes repeated calls harmless.
void AddOnce(const char* name, const std::function<void(P&)>& paint) {
    auto& atlas = engine::SpriteAtlas::Default();
    if (!atlas.Get(name)) atlas.Add(name, kSize, kSize, paint);
}

} // namespace

void GameSprites::Ensure() {
    const Color white = Color::White();
    const Color ink = Color::FromHex(0x2B2D42);

    AddOnce(GameSprites::kCoin, [&](P& p) {
        Vec2 c{64, 64};
        // Two discs, the larger first: radius 62 under radius 54 leaves a rim 8 pixels wide.
        p.Fill([&](Vec2 q) { return P::Circle(q, c, 62); }, Color::FromHex(0xC98A0B));
        p.Fill([&](Vec2 q) { return P::Circle(q, c, 54); }, Color::FromHex(0xFFC83D));
        // Taking abs of the distance and subtracting 3 turns the circle's edge into a band 3
        // pixels to either side, here from radius 39 to 45.
        p.Fill([&](Vec2 q) { return std::abs(P::Circle(q, c, 42)) - 3; }, Color::FromHex(0xE0A520));
        // A raised bar across the face, and a highlight where the light catches the rim.
        p.Fill([&](Vec2 q) { return P::RoundedBox(q, c, {8, 26}, 6); }, Color::FromHex(0xE0A520));
        p.Fill([&](Vec2 q) { return P::Segment(q, {36, 90}, {50, 102}, 5); }, Color(1, 1, 1, 0.7f));
    });

    AddOnce(GameSprites::kBucket, [&](P& p) {
        const Color metal = Color::FromHex(0x8D99AE), dark = Color::FromHex(0x5C677D);
        p.Fill([](Vec2 q) { return std::abs(P::Circle(q, {64, 86}, 40)) - 4; }, dark); // handle
        p.Fill(
            [](Vec2 q) {
                // The triangle's tip lies far below the canvas, at y -60, so only its gently
                // slanting sides show once the box cuts it off. The bucket is 100 wide at y 92 and
                // about 49 at y 14.
                return P::Intersect(P::Triangle(q, {14, 92}, {114, 92}, {64, -60}),
                                    P::RoundedBox(q, {64, 54}, {50, 40}, 4));
            },
            metal);
        p.Fill([](Vec2 q) { return P::RoundedBox(q, {64, 90}, {54, 8}, 6); }, dark); // rim
        p.Fill([](Vec2 q) { return P::RoundedBox(q, {64, 50}, {34, 3}, 3); }, Color(1, 1, 1, 0.35f));
    });

    // Both poses share every part but the index finger, whose end drops from 118 to 92 when
    // pressing.
    auto hand = [&](P& p, bool pressing) {
        float fingerTop = pressing ? 92.0f : 118.0f;
        auto shape = [=](Vec2 q) {
            float palm = P::RoundedBox(q, {66, 40}, {30, 30}, 14);
            float index = P::Segment(q, {48, 60}, {48, fingerTop}, 10);
            float f2 = P::Segment(q, {68, 56}, {68, 76}, 9.5f);
            float f3 = P::Segment(q, {86, 52}, {86, 70}, 9);
            float thumb = P::Segment(q, {34, 34}, {24, 58}, 9);
            return P::Union(P::Union(palm, index), P::Union(P::Union(f2, f3), thumb));
        };
        // The parts are joined into one shape first, so the outline follows the whole hand and
        // does not run between palm and fingers.
        p.FillOutlined(shape, white, ink, 4);
        // Knuckle lines keep the folded fingers readable.
        p.Fill(
            [](Vec2 q) {
                return P::Segment(q, {60, 62}, {94, 58}, 1.5f);
            },
            Color(ink.r, ink.g, ink.b, 0.6f));
    };
    AddOnce(GameSprites::kHand, [&](P& p) { hand(p, false); });
    AddOnce(GameSprites::kHandPressing, [&](P& p) { hand(p, true); });
    // Lifted off the screen: the pointing hand with two short strokes beside the fingertip.
    AddOnce(GameSprites::kHandUp, [&](P& p) {
        hand(p, false);
        p.Fill(
            [](Vec2 q) {
                // The strokes mirror each other about x 48, the line of the index finger.
                return P::Union(P::Segment(q, {24, 112}, {32, 120}, 2.5f),
                                P::Segment(q, {72, 112}, {64, 120}, 2.5f));
            },
            ink);
    });

    AddOnce(GameSprites::kLock, [&](P& p) {
        const Color body = Color::FromHex(0xF4B942), shackle = Color::FromHex(0x8D99AE);
        p.Fill(
            [](Vec2 q) {
                float ring = std::abs(P::Circle(q, {64, 80}, 28)) - 8;
                // This term is negative above y 60, so the ring survives there and is cut away
                // below: at y 50 it is 10, which is outside whatever the ring says.
                return P::Intersect(ring, -(q.y - 60)); // upper half only
            },
            shackle);
        // The legs stand 28 to either side of the centre, with radius 8, matching the ring's
        // radius and half thickness so that they continue it without a step.
        p.Fill([](Vec2 q) { return P::Segment(q, {36, 60}, {36, 80}, 8); }, shackle);
        p.Fill([](Vec2 q) { return P::Segment(q, {92, 60}, {92, 80}, 8); }, shackle);
        // Painted after the shackle, so the body hides the lower ends of its legs.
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

    AddOnce(GameSprites::kStar, [&](P& p) {
        // Five points around the centre, each a pair of triangles between an outer and two inner corners.
        const Vec2 c{64, 62};
        const float outer = 58, inner = 24, pi = 3.14159265f;
        // Corner 0 points straight up, at {64, 120} for the outer radius, and each step turns by
        // 36 degrees. Even numbers are tips and odd ones the notches between them.
        auto corner = [&](int i, float r) {
            const float a = pi * 0.5f + static_cast<float>(i) * pi / 5.0f;
            return c + Vec2(std::cos(a), std::sin(a)) * r;
        };
        auto star = [&](Vec2 q) {
            // Starts far outside everything, so the first union simply takes the first point's
            // distance.
            float d = 1e9f;
            // The first pass asks for corner -1, which is the same place as corner 9 because the
            // angle wraps round.
            for (int i = 0; i < 10; i += 2)
                d = P::Union(d, P::Union(P::Triangle(q, c, corner(i, outer), corner(i + 1, inner)),
                                         P::Triangle(q, c, corner(i - 1, inner), corner(i, outer))));
            return d;
        };
        p.FillOutlined(star, Color::FromHex(0xFFC83D), Color::FromHex(0xB07D10), 5);
    });
}

std::shared_ptr<engine::Sprite> GameSprites::Get(const char* name) {
    Ensure();
    return engine::SpriteAtlas::Default().Get(name);
}
