#include "engine/physics/PhysicsSubsystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsSubsystem::PhysicsSubsystem() {
    Physics::ApplySettings(PhysicsSettings::Project());
}

template <class F>
void PhysicsSubsystem::ForWorlds(F f) {
    Runtime& rt = Runtime::Current();
    if (auto* w = rt.KeptScene().FindService<PhysicsWorld>()) f(*w);
    if (Scene* active = rt.ActiveScene())
        if (auto* w = active->FindService<PhysicsWorld>()) f(*w);
}

float PhysicsSubsystem::InterpolationFactor() const {
    const double step = Time::fixedDeltaTime;
    if (!(step > 0)) return 1.0f;
    return static_cast<float>(std::clamp(Time::fixedStepBank / step, 0.0, 1.0));
}

void PhysicsSubsystem::OnFrameBegin() {
    // The frame has banked its time already: a frame that steps shows the simulated pose to its steps.
    if (Time::FixedStepDue()) {
        ForWorlds([](PhysicsWorld& w) { w.RestoreSimulatedPoses(); });
    } else {
        const float alpha = InterpolationFactor();
        ForWorlds([alpha](PhysicsWorld& w) { w.ShowInterpolated(alpha); });
    }
}

void PhysicsSubsystem::OnFixedStep() {
    ForWorlds([](PhysicsWorld& w) { w.Step(Time::fixedDeltaTime); });
    if (Time::FixedStepDue()) return;
    // The frame's last step: from here to the next step, everyone sees the shown pose.
    const float alpha = InterpolationFactor();
    ForWorlds([alpha](PhysicsWorld& w) { w.ShowInterpolated(alpha); });
}

} // namespace engine
