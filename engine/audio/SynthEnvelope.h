#pragma once
// The loudness of a synthesised layer over its life: a linear attack, an exponential decay (time constant
// `decay`, 0 holds the level), and, when the layer is gated after `hold` seconds, a linear release to
// silence. Every stage is continuous, so a gated note ends without a step.

namespace engine {

struct SynthEnvelope {
    double attack = 0.003;
    /// Time constant of the fall after the attack; 0 keeps the level.
    double decay = 0.0;
    /// Seconds from the start to the gate; 0 lets the layer sound to the end of the clip.
    double hold = 0.0;
    double release = 0.005;

    /// Seconds the layer sounds (infinite when never gated).
    double Length() const;
    /// The gain `t` seconds after the layer's start.
    double At(double t) const;
};

} // namespace engine
