/*
 * Draws a colour separately for each renderer, so two may get the same one; with no colours the
 * materials stay untouched.
 */
#include "game/run/RandomColorGenerator.h"

#include "engine/core/Random.h"

void RandomColorGenerator::Start() {
    if (_config.colors.empty()) return;
    for (const auto& renderer : _config.objects) {
        if (!renderer) continue;
        const int pick = engine::Random::Range(0, static_cast<int>(_config.colors.size()));
        renderer->GetMaterial().SetColor(_config.colors[static_cast<std::size_t>(pick)]);
    }
}
