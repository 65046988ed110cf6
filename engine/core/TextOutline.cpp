#include "engine/core/TextOutline.h"

namespace engine {

const std::array<Vec2, 8>& TextOutline::Directions() {
    constexpr float d = 0.70710678f; // the diagonals as far out as the sides, so the rim is even
    static const std::array<Vec2, 8> directions{Vec2(1, 0),  Vec2(d, d),   Vec2(0, 1),  Vec2(-d, d),
                                                Vec2(-1, 0), Vec2(-d, -d), Vec2(0, -1), Vec2(d, -d)};
    return directions;
}

} // namespace engine
