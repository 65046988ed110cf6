/*
 * The constructor replaces out-of-range throw settings with usable ones, so code that reads them
 * later needs no checks of its own.
 */
#include "game/run/DestructedObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

DestructedObject::DestructedObject(Values values) : _values(std::move(values)) {
    // The negated test also catches NaN, which fails every comparison.
    if (!(_values.defaultPartWeight >= 0)) {
        engine::Log::Error("DestructedObject: DefaultPartWeight must be at least 0; 0 is used");
        _values.defaultPartWeight = 0;
    }
    if (!(_values.sideForceCoefficient >= 0)) {
        engine::Log::Error("DestructedObject: SideForceCoefficient must be at least 0; 0 is used");
        _values.sideForceCoefficient = 0;
    }
    if (!(_values.maxPartSpeed > 0)) {
        engine::Log::Error("DestructedObject: MaxPartSpeed must be above 0; 12 is used");
        _values.maxPartSpeed = 12.0f;
    }
}

float DestructedObject::DrawBetween(engine::Vec2 range) {
    // Sorted first because a range may be written high to low: the default {0.1, 0} draws between
    // 0 and 0.1.
    const auto [low, high] = std::minmax(range.x, range.y);
    return engine::Random::Range(low, high);
}
