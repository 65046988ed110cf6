#include "engine/di/Instantiator.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/di/Installer.h"
#include "engine/di/Prefab.h"

namespace engine {

SceneObject& Instantiator::Instantiate(const Prefab& prefab, Transform* parent) {
    return Build(prefab, parent, nullptr, nullptr);
}

SceneObject& Instantiator::Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                                       Transform* parent) {
    return Build(prefab, parent, &position, &rotation);
}

SceneObject& Instantiator::Build(const Prefab& prefab, Transform* parent, const Vec3* position,
                                 const Quat* rotation) {
    Scene* scene = parent ? parent->GetObject().GetScene() : &SceneManager::GetActiveScene();
    std::unique_ptr<SceneObject> owned(new SceneObject(prefab.Name(), scene));
    SceneObject& root = *owned;
    root._suspended = true;
    owned->AddComponent<Transform>();
    if (parent) {
        parent->GetObject().AdoptChild(std::move(owned));
    } else {
        scene->AdoptRoot(std::move(owned));
    }

    prefab.Build(root);
    if (position) root.GetTransform().SetPosition(*position);
    if (rotation) root.GetTransform().SetRotation(*rotation);

    InstallAndInject(root);
    root._suspended = false;
    root.RefreshActivation();
    return root;
}

void Instantiator::InjectHierarchy(SceneObject& root) {
    InstallAndInject(root);
}

void Instantiator::InstallAndInject(SceneObject& object) {
    if (!object.IsAlive()) return;
    auto installers = object.GetComponents<ObjectInstaller>();
    if (!installers.empty() && !object.OwnContext()) {
        Context& outer = object.GetContext();
        Context& own = object.CreateOwnContext();
        for (ObjectInstaller* installer : installers) {
            if (!installer->_injected) {
                installer->_injected = true;
                installer->Inject(outer);
            }
            installer->InstallBindings(own);
        }
    }
    Context& context = object.GetContext();
    // Injection may add components; index over a growing list is fine, pointers are stable.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component* c = object._components[i].get();
        if (c->_injected || !c->IsAlive()) continue;
        c->_injected = true;
        c->Inject(context);
    }
    for (std::size_t i = 0; i < object._children.size(); ++i)
        InstallAndInject(*object._children[i]);
}

} // namespace engine
