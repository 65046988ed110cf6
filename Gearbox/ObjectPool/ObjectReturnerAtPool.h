#pragma once
// Sits on a pooled template and returns its object to the pool a fixed time (game time) after each
// activation; deactivating the object earlier ends the wait.

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Gearbox::ObjectPool {

class IObjectPool;

class ObjectReturnerAtPool : public engine::Component {
public:
    void SetLifeTime(float seconds) { _lifeTime = seconds; }

protected:
    void Inject(engine::Context& context) override;
    void OnEnable() override;

private:
    engine::Routine RemoveObjectWithDelay();

    float _lifeTime = 1.0f;
    IObjectPool* _pool = nullptr;
};

} // namespace Gearbox::ObjectPool
