#pragma once
// A handful of coins that fly from a point of the screen into a target element (the coin counter): they
// leave one after another, bow to one side on the way and shrink a little as they land. Any number of
// flights may be in the air at once; each call to Fly starts one. It draws its coins under its own object,
// which sits in a root canvas (so world positions are screen pixels), and runs on real time.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
}

class CoinFlight : public engine::Component {
public:
    struct Config {
        /// Where the coins land (its centre); without one nothing flies.
        engine::Ref<engine::ui::RectTransform> target{};
        std::string sprite = "Coin";
        int count = 5;
        /// In the canvas's reference pixels.
        engine::Vec2 coinSize{56, 56};
        /// Seconds between two coins leaving, and of one coin's flight.
        float interval = 0.06f;
        float flight = 0.55f;
        /// How far the flight bows sideways, in reference pixels.
        float arc = 160;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Sends `Config::count` coins from a screen point (pixels from the lower-left corner).
    void Fly(engine::Vec2 fromScreen);
    /// The coins in the air now (waiting ones included).
    std::vector<engine::ui::RectTransform*> Flying() const;
    /// The coins that reached the target so far.
    int Arrived() const { return _arrived; }

protected:
    void OnDisable() override;
    void Update() override;

private:
    struct Coin {
        engine::Ref<engine::ui::RectTransform> rect;
        engine::Vec2 from{0};
        /// Negative while the coin waits its turn.
        float age = 0;
    };
    float PixelsPerUnit() const;

    Config _config;
    std::vector<Coin> _coins;
    int _arrived = 0;
};
