#pragma once
// Base of the components that react to every hit that does not break their breakable object (a clink, a
// shake). It receives the object from the object's own context and follows its onDamaged from its first
// frame until it is destroyed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/run/DestructibleObject.h"

class AbstractDestructibleObjectDamageHandler : public engine::Component {
protected:
    void Inject(engine::Context& context) override;
    void Start() override;
    void OnDestroy() override;
    virtual void OnDamaged() = 0;

    DestructibleObject* Object() const { return _obj.Get(); }

private:
    void HandleDamaged() { OnDamaged(); }

    engine::Ref<DestructibleObject> _obj;
};
