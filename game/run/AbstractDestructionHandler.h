#pragma once
// Base of the components that react once when their breakable object breaks (coins, a gift, a sound, a
// vibration, a burst of particles). It sits on the object's template, anywhere in its hierarchy, and
// receives the object from the object's own context; it follows the object's onDestructed from its
// creation until it is destroyed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/run/DestructibleObject.h"

class AbstractDestructionHandler : public engine::Component {
protected:
    void Inject(engine::Context& context) override;
    void OnCreate() override;
    void OnDestroy() override;
    virtual void OnDestructed() = 0;

    DestructibleObject* Object() const { return _object.Get(); }

private:
    void HandleDestructed() { OnDestructed(); }

    engine::Ref<DestructibleObject> _object;
};
