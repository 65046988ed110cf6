#pragma once
// A kill zone: any run ball that enters its trigger ends there, whatever its health.

#include "engine/core/Component.h"

class BallsDestroyer : public engine::Component {
public:
    /// Far above any ball's health: one hit always ends it.
    static constexpr float kKillDamage = 999999.0f;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
