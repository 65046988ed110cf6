/*
 * Turns a template into live objects: Build creates a suspended root, hands it to its parent or
 * scene, then lets BuildTransaction run the template's builder and complete the instance. The
 * public overloads differ only in whether they pass a pose and whether the root ends up active.
 * Both pose pointers are null when the template's own pose is to be kept.
 */
#include "engine/di/Instantiator.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/BuildTransaction.h"
#include "engine/di/Prefab.h"

namespace engine {

SceneObject& Instantiator::Instantiate(const Prefab& prefab, Transform* parent) {
    return Build(prefab, parent, nullptr, nullptr, true);
}

SceneObject& Instantiator::Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                                       Transform* parent) {
    return Build(prefab, parent, &position, &rotation, true);
}

SceneObject& Instantiator::InstantiateInactive(const Prefab& prefab, Transform* parent) {
    return Build(prefab, parent, nullptr, nullptr, false);
}

SceneObject& Instantiator::InstantiateInactive(const Prefab& prefab, const Vec3& position,
                                               const Quat& rotation, Transform* parent) {
    return Build(prefab, parent, &position, &rotation, false);
}

SceneObject& Instantiator::Build(const Prefab& prefab, Transform* parent, const Vec3* position,
                                 const Quat* rotation, bool active) {
    // The parent's scene takes precedence, so an instance under an object of another scene does
    // not land in the active one.
    Scene* scene = parent ? parent->GetObject().GetScene() : &SceneManager::GetActiveScene();
    std::unique_ptr<SceneObject> owned(new SceneObject(prefab.Name(), scene));
    // Taken now because `owned` is empty once the adoption below has moved it.
    SceneObject& root = *owned;
    // Suspended before it joins a hierarchy, so nothing of it comes alive until its build completes.
    root._suspended = true;
    owned->AddComponent<Transform>();
    if (parent) {
        parent->GetObject().AdoptChild(std::move(owned));
    } else {
        scene->AdoptRoot(std::move(owned));
    }
    // The lambda captures locals by reference, so it has to run before this function returns.
    BuildTransaction::BuildInstance(root, active, [&] {
        prefab.Build(root);
        // Set after the builder, so the caller's pose overrides one the builder gave the root.
        if (position) root.GetTransform().SetPosition(*position);
        if (rotation) root.GetTransform().SetRotation(*rotation);
    });
    return root;
}

void Instantiator::InjectHierarchy(SceneObject& root) {
    BuildTransaction::InjectHierarchy(root);
}

} // namespace engine
