#pragma once
// Steps the physics worlds once per fixed step, inside the frame's fixed-step phase (after FixedUpdate and
// the every-fixed-step streams): first the world of the objects kept between scenes, then the active
// scene's. Added by the first world that is created.

#include "engine/core/Subsystem.h"

namespace engine {

class PhysicsSubsystem final : public Subsystem {
public:
    void OnFixedStep() override;
};

} // namespace engine
