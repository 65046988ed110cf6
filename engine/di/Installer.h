#pragma once
// Installers fill a context with bindings: project installers once for the process, scene installers when
// a scene is built, object installers (a component on a template) for the object's own sub-context.

#include "engine/core/Component.h"

namespace engine {

class Context;

class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Context& context) = 0;
};

/// A component whose object gets a sub-context of its own when instantiated; InstallBindings fills it
/// before any component of the hierarchy is injected.
class ObjectInstaller : public Component, public Installer {};

} // namespace engine
