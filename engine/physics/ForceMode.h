#pragma once
// How Rigidbody::AddForce reads its vector: a force (mass-dependent, over the next step), an impulse
// (mass-dependent, at once), an acceleration (mass-independent, over the next step) or a velocity change
// (mass-independent, at once).

namespace engine {

enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };

} // namespace engine
