/*
 * Sends a staggered stream of coin images from a source element to the coin counter. Enabling
 * resets the run and looks up the counter; from then on Update does the rest: it refreshes both
 * end points, launches the coins that are due, moves those in the air and pops the counter as each
 * one ends. Launch adds to the coin list and Update removes from it, while Clear empties it when
 * the run is reset or disabled.
 */
#include "game/hud/CoinsToCounter.h"

#include <string>

#include "engine/core/FindObjects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/CurrencyView.h"

void CoinsToCounter::OnEnable() {
    Clear();
    _age = 0;
    _launched = 0;
    _arrived = 0;
    // Looked up again on each enable; if several views show coins, the last one found is used.
    _counter = {};
    for (CurrencyView* view : engine::FindObjectsOfType<CurrencyView>())
        if (view->GetConfig().type == CurrencyType::Coins) _counter = *view;
}

void CoinsToCounter::OnDisable() {
    Clear();
}

// Destroys the coin objects as well as the list, since they hang under the configured parent and
// would not go away with this component. Clearing does not count as arriving.
void CoinsToCounter::Clear() {
    for (Coin& coin : _coins)
        if (engine::ui::RectTransform* rect = coin.rect.Get())
            engine::SceneObject::Destroy(&rect->GetObject());
    _coins.clear();
}

std::vector<engine::ui::RectTransform*> CoinsToCounter::Flying() const {
    std::vector<engine::ui::RectTransform*> flying;
    for (const Coin& coin : _coins)
        if (engine::ui::RectTransform* rect = coin.rect.Get()) flying.push_back(rect);
    return flying;
}

void CoinsToCounter::Launch() {
    engine::Transform* parent = _config.parent.Get();
    auto& rect = engine::ui::RectTransform::Create("Flying Coin " + std::to_string(_launched), parent);
    // Counted up for good, not taken from the list size, because Update uses it both as the launch
    // limit and as the next coin's place in the schedule.
    ++_launched;
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(_config.coinSize);
    auto& image = rect.GetObject().AddComponent<engine::ui::Image>();
    image.sprite = "Coin";
    image.SetRaycastTarget(false);
    rect.GetTransform().SetPosition({_start.x, _start.y, 0});
    _coins.push_back({.rect = rect});
}

void CoinsToCounter::Update() {
    CurrencyView* counter = _counter.Get();
    engine::ui::RectTransform* from = _config.from.Get();
    if (!counter || !from || !_config.parent) return;
    // The canvas scale is read until the first coin leaves and then kept for the run; it turns the
    // arc from reference pixels into world units.
    if (_launched == 0) {
        engine::ui::Canvas* canvas = GetObject().GetComponentInParent<engine::ui::Canvas>();
        _pixelsPerUnit = canvas ? canvas->RootCanvas()->ScaleFactor() : 1.0f;
    }
    // Both ends are read each frame: the card still settles while the first coins leave.
    _start = from->WorldRect().Center();
    if (auto* target = counter->GetObject().GetComponent<engine::ui::RectTransform>())
        _target = target->WorldRect().Center();
    const float dt = engine::Time::unscaledDeltaTime;
    _age += dt;
    // A loop, not a single test, so a long frame launches every coin that fell due. With no delay
    // and an interval of 0.07, coin 0 leaves at once and coin 3 at 0.21 s.
    while (_launched < _config.count &&
           _age >= _config.delay + _config.interval * static_cast<float>(_launched))
        Launch();
    // The side is the path turned a quarter turn to the left and cut to length 1: a way of (0,
    // 300) gives (-1, 0). When both ends meet there is no direction, and the zero vector avoids
    // dividing by zero.
    const engine::Vec2 way = _target - _start;
    const engine::Vec2 side =
        glm::length(way) > 0 ? engine::Vec2(-way.y, way.x) / glm::length(way) : engine::Vec2(0, 0);
    for (auto coin = _coins.begin(); coin != _coins.end();) {
        engine::ui::RectTransform* rect = coin->rect.Get();
        coin->age += dt;
        const float t = _config.flight > 0 ? engine::math::Clamp01(coin->age / _config.flight) : 1.0f;
        // A coin whose object was destroyed elsewhere also leaves the list here and counts as
        // arrived, so the count can still reach the full number.
        if (!rect || t >= 1.0f) {
            if (rect) engine::SceneObject::Destroy(&rect->GetObject());
            coin = _coins.erase(coin);
            ++_arrived;
            if (Gearbox::Tweens::AbstractTween* pop = counter->GetConfig().tween.Get()) pop->Execute(true);
            continue;
        }
        // Slow off the card, fast into the counter, bowed to one side; a little smaller as it lands.
        const float eased = t * t;
        // The bow is zero at both ends and full when eased is 0.5. At t = 0.5 eased is 0.25, so
        // the coin is a quarter of the way along and 4 * 0.25 * 0.75 = 0.75 of the arc to the
        // side.
        const engine::Vec2 at =
            _start + way * eased + side * (_config.arc * _pixelsPerUnit * 4.0f * eased * (1.0f - eased));
        rect->GetTransform().SetPosition({at.x, at.y, 0});
        const float scale = 1.0f - 0.35f * t;
        rect->GetTransform().SetLocalScale({scale, scale, 1});
        ++coin;
    }
}
