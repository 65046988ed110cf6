#pragma once
// One piece of a pre-broken variant: its rigid body (required) and its collider (optional). Until the
// object breaks the piece rides along kinematic; the break hands it to the simulation.

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

struct DestructedPart {
    engine::Ref<engine::Rigidbody> Rigid;
    engine::Ref<engine::Collider> Collider;
};
