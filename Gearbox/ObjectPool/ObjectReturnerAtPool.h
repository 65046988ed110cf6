#pragma once
// Sits on a pooled template and returns its object to the pool a fixed time (game time) after each
// activation; deactivating the object earlier ends the wait.

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Gearbox::ObjectPool {

class IObjectPool;

class ObjectReturnerAtPool : public engine::Component {
public:
    struct Config {
        /// Game seconds from activation to the return.
        float lifeTime = 1.0f;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void OnEnable() override;

private:
    engine::Routine RemoveObjectWithDelay();

    Config _config;
    IObjectPool* _pool = nullptr;
};

} // namespace Gearbox::ObjectPool
