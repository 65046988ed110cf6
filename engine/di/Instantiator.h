#pragma once
// Creates objects from templates: builds the whole hierarchy inactive, runs its object installers into
// sub-contexts, injects every component from its context, then activates it (so Inject runs before
// OnCreate and OnCreate/OnEnable see their collaborators). A template instantiated while a scene or another
// template is being built joins that build and completes with it, in the order BuildTransaction documents,
// so it sees every binding the build makes; anywhere else an instance completes before Instantiate returns.

#include "engine/core/Math.h"

namespace engine {

class Prefab;
class SceneObject;
class Transform;
class Context;
class Scene;

class Instantiator {
public:
    /// Under `parent` (or a root of the active scene), keeping the template's local pose.
    static SceneObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    /// At a world position and rotation, under `parent` when given.
    static SceneObject& Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                                    Transform* parent = nullptr);
    /// Typed: the T on the new root (nullptr when the template has none).
    template <class T>
    static T* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    template <class T>
    static T* Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                          Transform* parent = nullptr);

    /// As Instantiate, but the root is left inactive (its own flag off): installed and injected, not
    /// created or enabled until someone activates it (placed first, as a pool does).
    static SceneObject& InstantiateInactive(const Prefab& prefab, Transform* parent = nullptr);
    static SceneObject& InstantiateInactive(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                                            Transform* parent = nullptr);

    /// Runs installers and injects every not-yet-injected component of a hierarchy made outside any build.
    static void InjectHierarchy(SceneObject& root);

private:
    static SceneObject& Build(const Prefab& prefab, Transform* parent, const Vec3* position,
                              const Quat* rotation, bool active);
};

} // namespace engine

#include "engine/core/SceneObject.h"

template <class T>
T* engine::Instantiator::Instantiate(const Prefab& prefab, Transform* parent) {
    return Instantiate(prefab, parent).GetComponent<T>();
}
template <class T>
T* engine::Instantiator::Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                                     Transform* parent) {
    return Instantiate(prefab, position, rotation, parent).GetComponent<T>();
}
