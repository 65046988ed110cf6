/*
 * Spawns a flock of coin images at a screen point and moves each into the target on unscaled time,
 * so a time scale of 0 does not stop them. Fly adds entries with staggered ages to a shared list;
 * Update ages and places them, then destroys each at the end of its flight and counts it while the
 * target exists. Canvas units become pixels through the root canvas's scale factor.
 */
#include "game/hud/CoinFlight.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void CoinFlight::Fly(engine::Vec2 fromScreen) {
    if (!_config.target) return;
    const float scale = PixelsPerUnit();
    for (int i = 0; i < _config.count; ++i) {
        auto& rect = engine::ui::RectTransform::Create("Flying Coin", &GetTransform());
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta(_config.coinSize);
        auto& image = rect.GetObject().AddComponent<engine::ui::Image>();
        image.sprite = _config.sprite;
        image.SetRaycastTarget(false);
        // A coin waiting its turn stays hidden at the start, so the flock does not show as one pile.
        rect.GetTransform().SetPosition({fromScreen.x, fromScreen.y, 0});
        rect.GetTransform().SetLocalScale(engine::Vec3(0));
        // Spread a little around the start, alternately to either side, so the coins read as several.
        const float spread = _config.coinSize.x * scale * 0.25f * static_cast<float>((i % 3) - 1);
        // A negative age is the wait before take-off: with an interval of 0.1, the third coin (i =
        // 2) starts at -0.2 and stays hidden until 0.2 seconds have passed.
        _coins.push_back({.rect = rect,
                          .from = fromScreen + engine::Vec2(spread, 0),
                          .age = -_config.interval * static_cast<float>(i)});
    }
}

// Includes coins still waiting their turn, and leaves out entries whose object is already gone.
std::vector<engine::ui::RectTransform*> CoinFlight::Flying() const {
    std::vector<engine::ui::RectTransform*> flying;
    for (const Coin& coin : _coins)
        if (engine::ui::RectTransform* rect = coin.rect.Get()) flying.push_back(rect);
    return flying;
}

// Removes the coin objects together with their entries, so none is left hanging in mid-flight;
// coins cut short here do not count as arrived.
void CoinFlight::OnDisable() {
    for (Coin& coin : _coins)
        if (engine::ui::RectTransform* rect = coin.rect.Get())
            engine::SceneObject::Destroy(&rect->GetObject());
    _coins.clear();
}

float CoinFlight::PixelsPerUnit() const {
    engine::ui::Canvas* canvas = GetObject().GetComponentInParent<engine::ui::Canvas>();
    return canvas ? canvas->RootCanvas()->ScaleFactor() : 1.0f;
}

void CoinFlight::Update() {
    if (_coins.empty()) return;
    engine::ui::RectTransform* target = _config.target.Get();
    // Read each frame: the counter may still be settling into its place.
    const engine::Vec2 to = target ? target->WorldRect().Center() : engine::Vec2(0);
    const float arc = _config.arc * PixelsPerUnit();
    const float dt = engine::Time::unscaledDeltaTime;
    for (auto coin = _coins.begin(); coin != _coins.end();) {
        engine::ui::RectTransform* rect = coin->rect.Get();
        coin->age += dt;
        const float t = _config.flight > 0 ? engine::math::Clamp01(coin->age / _config.flight) : 1.0f;
        if (!rect || !target || t >= 1.0f) {
            if (rect) engine::SceneObject::Destroy(&rect->GetObject());
            if (target) ++_arrived;
            coin = _coins.erase(coin);
            continue;
        }
        if (coin->age < 0) {
            ++coin;
            continue;
        }
        // Slow off the start, fast into the counter, bowed to one side.
        const float eased = t * t;
        const engine::Vec2 way = to - coin->from;
        const float length = glm::length(way);
        // A start exactly on the target has no direction, so the sideways part is zero instead of
        // a division by zero.
        const engine::Vec2 side = length > 0 ? engine::Vec2(-way.y, way.x) / length : engine::Vec2(0);
        // The bow factor 4e(1 - e) is 0 at both ends and 1 at e = 0.5, so arc is the widest
        // sideways offset. At t = 0.5, eased is 0.25: a quarter of the way, with 0.75 of arc.
        const engine::Vec2 at = coin->from + way * eased + side * (arc * 4.0f * eased * (1.0f - eased));
        rect->GetTransform().SetPosition({at.x, at.y, 0});
        const float size = 1.0f - 0.35f * t;
        // Also what makes a coin visible, as its scale was 0 while it waited.
        rect->GetTransform().SetLocalScale({size, size, 1});
        ++coin;
    }
}
