#include "engine/audio/OnePoleFilter.h"

#include <cmath>
#include <numbers>

namespace engine {

OnePoleFilter::OnePoleFilter(Kind kind, double cutoffHz, double sampleRate)
    : _kind(kind), _through(!(cutoffHz > 0) || !(sampleRate > 0)) {
    if (!_through) _a = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / sampleRate);
}

double OnePoleFilter::Process(double x) {
    if (_through) return x;
    // The high-pass is what the low-pass takes away, so both share one state.
    _low += _a * (x - _low);
    return _kind == Kind::LowPass ? _low : x - _low;
}

} // namespace engine
