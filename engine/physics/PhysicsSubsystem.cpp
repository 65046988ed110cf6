#include "engine/physics/PhysicsSubsystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// The frame loop's tolerance, so a step that it takes is one this counts.
constexpr double kTolerance = 1e-9;
} // namespace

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

bool PhysicsSubsystem::StepDue() const {
    const double step = Time::fixedDeltaTime;
    return step > 0 && _accumulator + kTolerance >= step;
}

float PhysicsSubsystem::InterpolationFactor() const {
    const double step = Time::fixedDeltaTime;
    if (!(step > 0)) return 1.0f;
    return static_cast<float>(std::clamp(_accumulator / step, 0.0, 1.0));
}

void PhysicsSubsystem::OnFrameBegin() {
    // Time::deltaTime is the frame's scaled time here; the loop feeds the same to its accumulator.
    const double step = Time::fixedDeltaTime;
    // Whatever the loop did last frame, it left less than a step behind.
    _accumulator = std::clamp(_accumulator, 0.0, std::max(step, 0.0));
    _accumulator += Time::deltaTime;
    _accumulator =
        std::min(_accumulator, static_cast<double>(Time::maximumDeltaTime) * std::max(1.0f, Time::timeScale));
    if (StepDue()) {
        ForWorlds([](PhysicsWorld& w) { w.RestoreSimulatedPoses(); });
    } else {
        const float alpha = InterpolationFactor();
        ForWorlds([alpha](PhysicsWorld& w) { w.ShowInterpolated(alpha); });
    }
}

void PhysicsSubsystem::OnFixedStep() {
    ForWorlds([](PhysicsWorld& w) { w.Step(Time::fixedDeltaTime); });
    _accumulator -= Time::fixedDeltaTime;
    if (StepDue()) return;
    // The frame's last step: from here to the next step, everyone sees the shown pose.
    const float alpha = InterpolationFactor();
    ForWorlds([alpha](PhysicsWorld& w) { w.ShowInterpolated(alpha); });
}

} // namespace engine
