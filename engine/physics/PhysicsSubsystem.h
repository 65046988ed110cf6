#pragma once
// Steps the physics worlds once per fixed step, inside the frame's fixed-step phase (after FixedUpdate and
// the every-fixed-step streams): first the world of the objects kept between scenes, then the active
// scene's. Added by the first world that is created or the first use of the layer collision matrix,
// whichever comes first: that is when the project's PhysicsSettings (layer collision matrix) are applied.
//
// It also drives interpolation (Rigidbody::Interpolation): at the start of a frame that will step, shown
// poses are put back so FixedUpdate sees the simulated ones; after the frame's last fixed step (or at the
// start of a frame without one) interpolating bodies are shown at the frame's share of the next step. That
// share is what the frame's fixed-step bank (Time::fixedStepBank) holds after its last step.

#include "engine/core/Subsystem.h"

namespace engine {

class PhysicsWorld;

class PhysicsSubsystem final : public Subsystem {
public:
    PhysicsSubsystem();

    void OnFrameBegin() override;
    void OnFixedStep() override;

    /// The share of the next fixed step covered by the time since the last one, 0-1.
    float InterpolationFactor() const;

private:
    template <class F>
    void ForWorlds(F f);
};

} // namespace engine
