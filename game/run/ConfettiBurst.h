#pragma once
// A burst of confetti over a window each time it shows: paper pieces thrown up and out from a point of the
// window, turning and falling under gravity, fading at the end of their life, then gone. On real time, so
// the burst keeps its pace whatever the game's time scale; its own random stream, so the game's draws
// (the next level's lines) stay as they were.

#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui

class ConfettiBurst : public engine::Component {
public:
    struct Config {
        /// The pieces fly from anywhere inside this element, drawn under `parent` (over the window's
        /// content).
        engine::Ref<engine::ui::RectTransform> origin{};
        engine::Ref<engine::Transform> parent{};
        int count = 60;
        std::vector<engine::Color> colours{engine::Color::FromHex(0xF94144), engine::Color::FromHex(0xF9C74F),
                                           engine::Color::FromHex(0x43AA8B), engine::Color::FromHex(0x577590),
                                           engine::Color::FromHex(0xF3722C)};
        /// In the canvas's reference pixels.
        engine::Vec2 pieceSize{22, 34};
        float minSpeed = 600, maxSpeed = 2200;
        float gravity = 1500;
        /// Seconds of real time after the window shows, and each piece's life.
        float delay = 0;
        float lifetime = 2.2f;
        unsigned seed = 7;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    struct Piece {
        engine::Ref<engine::ui::Image> image;
        engine::Vec2 position, velocity;
        float spin = 0, angle = 0;
    };
    const std::vector<Piece>& Pieces() const { return _pieces; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Throw();
    void Clear();

    Config _config;
    std::minstd_rand _random;
    std::vector<Piece> _pieces;
    float _age = 0;
    bool _thrown = false;
    float _pixelsPerUnit = 1;
};
