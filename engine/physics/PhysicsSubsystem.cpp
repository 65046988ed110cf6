#include "engine/physics/PhysicsSubsystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void PhysicsSubsystem::OnFixedStep() {
    Runtime& rt = Runtime::Current();
    if (auto* w = rt.KeptScene().FindService<PhysicsWorld>()) w->Step(Time::fixedDeltaTime);
    if (Scene* active = rt.ActiveScene())
        if (auto* w = active->FindService<PhysicsWorld>()) w->Step(Time::fixedDeltaTime);
}

} // namespace engine
