#pragma once
// The object installer of a breakable object's template: binds, for the components of this object's
// hierarchy, the DestructibleObject on its own scene object and the first HealthComponent on it or its
// children, so every handler on the template receives the object it reacts to.

#include "engine/di/Installer.h"

class DestructibleObjectInstaller : public engine::ObjectInstaller {
public:
    void InstallBindings(engine::Context& context) override;
};
