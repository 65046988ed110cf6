#pragma once
// Installers fill a context with bindings: project installers once for the process, scene installers when
// a scene is built, object installers (a component on a template) for the object's own sub-context.
//
// A scene's installers are the plain ones given to Scene::AddInstaller (config assets such as a catalogue)
// and the SceneInstaller components of the objects built with the scene; both fill the scene's own context
// once the builder has returned, before anything built is injected (see BuildTransaction for the order).

#include "engine/core/Component.h"

namespace engine {

class Context;

class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Context& context) = 0;
};

/// A component whose object gets a sub-context of its own when instantiated; InstallBindings fills it
/// before any component of the hierarchy is injected. The installer itself is injected from the context
/// around the object first.
class ObjectInstaller : public Component, public Installer {
public:
    ObjectInstaller() { _role = Role::ObjectInstaller; }
};

/// A component whose InstallBindings fills the context of the scene its object is built in (the game
/// scene's shared objects, a board bound as the scene's layout). It runs after the scene's plain
/// installers and before any object of the build is injected; it is itself injected from the scene context
/// first, so it sees what the installers before it bound.
class SceneInstaller : public Component, public Installer {
public:
    SceneInstaller() { _role = Role::SceneInstaller; }
};

} // namespace engine
