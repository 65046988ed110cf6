/*
 * Multiplies attack, decay and release factors into one gain.
 */
#include "engine/audio/SynthEnvelope.h"

#include <cmath>
#include <limits>

namespace engine {

double SynthEnvelope::Length() const {
    return hold > 0 ? hold + release : std::numeric_limits<double>::infinity();
}

double SynthEnvelope::At(double t) const {
    if (t < 0) return 0.0;
    double g = attack > 0 && t < attack ? t / attack : 1.0;
    if (decay > 0) g *= std::exp(-t / decay);
    // With hold 0.1 and release 0.005, t = 0.1025 halves the gain; fmax stops it going negative.
    if (hold > 0 && t > hold) g *= release > 0 ? std::fmax(0.0, 1.0 - (t - hold) / release) : 0.0;
    return g;
}

} // namespace engine
