/*
 * Paints the icons of the switches and of the saving notice from small helpers, each of which adds
 * one part to the picture. Ensure combines them by name, and AddOnce skips a name the atlas
 * already has. Fills stack in call order, so a background or symbol comes first and the
 * strike-through last. The switch backgrounds are sprites apart from the white icons, so one pair
 * serves both sound and haptics.
 */
#include "game/scenes/templates/HudSprites.h"

#include <cmath>
#include <functional>

#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpritePainter.h"

namespace {

using P = engine::SpritePainter;
using engine::Color;
using engine::Vec2;

// All coordinates are pixels on this square, centred at {48, 48}, with y upwards.
constexpr int kSize = 96;
const Color kInk = Color::White();

void AddOnce(const std::string& name, const std::function<void(P&)>& paint) {
    auto& atlas = engine::SpriteAtlas::Default();
    if (!atlas.Get(name)) atlas.Add(name, kSize, kSize, paint);
}

// A rounded square with a darker rim, so the switch reads as a button on any sky.
void Back(P& p, const Color& face, const Color& rim) {
    p.FillOutlined([](Vec2 q) { return P::RoundedBox(q, {48, 48}, {42, 42}, 18); }, face, rim, 4);
}

// The diagonal bar over an icon that is switched off.
void StrikeThrough(P& p) {
    // Has to be painted after the icon, or the icon would cover it.
    p.Fill([](Vec2 q) { return P::Segment(q, {22, 20}, {74, 76}, 6); }, Color::FromHex(0xE63946));
}

void Speaker(P& p) {
    p.Fill(
        [](Vec2 q) {
            const float box = P::RoundedBox(q, {28, 48}, {9, 11}, 2);
            // The cone's tip lies inside the box, so the two join without a gap; its wide end at x
            // 52 is where the waves are centred.
            const float cone = P::Triangle(q, {26, 48}, {52, 76}, {52, 20});
            return P::Union(box, cone);
        },
        kInk);
}

void Waves(P& p) {
    for (float radius : {14.0f, 26.0f})
        p.Fill(
            [radius](Vec2 q) {
                const float ring = std::abs(P::Circle(q, {52, 48}, radius)) - 3.0f;
                // Only the arc on the speaker's open side.
                return P::Intersect(ring, -(q.x - 58.0f) + std::abs(q.y - 48.0f) * 0.3f);
            },
            kInk);
}

void Phone(P& p) {
    // The abs leaves an outline 7 pixels thick with a hollow inside, where the dot below stays
    // visible.
    p.Fill([](Vec2 q) { return std::abs(P::RoundedBox(q, {48, 48}, {14, 24}, 5)) - 3.5f; }, kInk);
    p.Fill([](Vec2 q) { return P::Circle(q, {48, 31}, 3); }, kInk);
}

void Buzz(P& p) {
    for (float side : {-1.0f, 1.0f})
        p.Fill(
            [side](Vec2 q) {
                // Side mirrors the bars about the phone: the long ones stand at x 23 and 73, the
                // short ones 8 further out at 15 and 81.
                const float x = 48 + side * 25;
                return P::Union(P::Segment(q, {x, 38}, {x, 58}, 3),
                                P::Segment(q, {x + side * 8, 42}, {x + side * 8, 54}, 3));
            },
            kInk);
}

// A white disc with `mark` cut out of it, so the mark shows the colour of the panel behind.
void Badge(P& p, const std::function<float(Vec2)>& mark) {
    p.Fill([&mark](Vec2 q) { return P::Subtract(P::Circle(q, {48, 48}, 42), mark(q)); }, kInk);
}

float Exclamation(Vec2 q) {
    // The bar's rounded end reaches down to y 38.5 and the dot up to 34, which leaves a gap of 4.5
    // between them.
    return P::Union(P::Segment(q, {48, 70}, {48, 45}, 6.5f), P::Circle(q, {48, 27}, 7));
}

float Tick(Vec2 q) {
    // Both strokes share the point {42, 35} and the same radius, so their round ends form a smooth
    // corner.
    return P::Union(P::Segment(q, {29, 49}, {42, 35}, 6.5f), P::Segment(q, {42, 35}, {67, 62}, 6.5f));
}

} // namespace

void HudSprites::Ensure() {
    const Color on = Color::FromHex(0x3DBE6B), onRim = Color::FromHex(0x23864A);
    const Color off = Color::FromHex(0x9AA3B5), offRim = Color::FromHex(0x69728A);
    AddOnce(kToggleOn, [&](P& p) { Back(p, on, onRim); });
    AddOnce(kToggleOff, [&](P& p) { Back(p, off, offRim); });
    AddOnce(kSoundOn, [](P& p) {
        Speaker(p);
        Waves(p);
    });
    AddOnce(kSoundOff, [](P& p) {
        Speaker(p);
        StrikeThrough(p);
    });
    AddOnce(kHapticOn, [](P& p) {
        Phone(p);
        Buzz(p);
    });
    AddOnce(kHapticOff, [](P& p) {
        Phone(p);
        StrikeThrough(p);
    });
    AddOnce(kSaveFailed, [](P& p) { Badge(p, Exclamation); });
    AddOnce(kSaveRecovered, [](P& p) { Badge(p, Tick); });
}
