#pragma once
// Coins that fly from a window to the coin counter each time the window shows: one after another they leave
// the source element, arc up and over to the counter and vanish into it, each arrival popping the counter.
// On real time, like the window. With no coin counter on screen nothing flies.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
}
class CurrencyView;

class CoinsToCounter : public engine::Component {
public:
    struct Config {
        /// Where the coins leave from (its centre), and where they are drawn (over the window's content).
        engine::Ref<engine::ui::RectTransform> from{};
        engine::Ref<engine::Transform> parent{};
        int count = 8;
        /// In the canvas's reference pixels.
        engine::Vec2 coinSize{64, 64};
        /// Seconds of real time: before the first coin leaves, between two coins, and of one coin's flight.
        float delay = 0;
        float interval = 0.07f;
        float flight = 0.6f;
        /// How far the flight bows sideways, in reference pixels.
        float arc = 220;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The coins in the air now.
    std::vector<engine::ui::RectTransform*> Flying() const;
    /// The coins that reached the counter since the window showed.
    int Arrived() const { return _arrived; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Coin {
        engine::Ref<engine::ui::RectTransform> rect;
        float age = 0;
    };
    void Launch();
    void Clear();

    Config _config;
    engine::Ref<CurrencyView> _counter;
    std::vector<Coin> _coins;
    engine::Vec2 _start{0}, _target{0};
    float _pixelsPerUnit = 1;
    float _age = 0;
    int _launched = 0;
    int _arrived = 0;
};
