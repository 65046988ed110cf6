#pragma once
// One build of objects as a single transaction, the same for a scene load and for a template. While it is
// open everything built stays inactive: the objects a scene builder creates, templates instantiated by a
// scene builder or by a template's builder (they join the open transaction instead of completing on their
// own), objects a scene builder keeps between scenes. Completing it then runs, in this order:
//  1. the scene's installers: those given to Scene::AddInstaller in the order added (scene builds), then
//     the SceneInstaller components of the built hierarchies in hierarchy order, each injected from the
//     scene context and then filling it;
//  2. injection, hierarchy by hierarchy (a scene's roots in order, then the objects it kept between scenes
//     in the order kept, then instances placed outside those), depth first, parent before children: an
//     object's ObjectInstallers are injected from the context around it and fill its new sub-context, then
//     each of its components is injected from its context;
//  3. activation in the same order: per object OnCreate of each component, then OnEnable of each, parent
//     before children. An instance made with Instantiator::InstantiateInactive has its own flag turned off
//     before this step, so it is injected but not created until it is activated.
// Objects kept between scenes are injected from the kept scene's context (the project's bindings): they
// outlive the scene whose bindings they would otherwise hold.

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Scene;
class Context;
class SceneInstaller;

class BuildTransaction {
public:
    /// Builds a scene: runs its builder inside a transaction, then completes it.
    static void BuildScene(Scene& scene, const std::function<void(Scene&)>& builder);
    /// Builds a template instance whose root was made suspended: runs `build` inside a transaction, then
    /// completes it (left inactive unless `active`). Inside an open transaction the instance joins it.
    static void BuildInstance(SceneObject& root, bool active, const std::function<void()>& build);
    /// Runs object installers and injects every component of a hierarchy not injected yet (step 2 alone,
    /// for objects made outside any build).
    static void InjectHierarchy(SceneObject& root);

    /// The open build of `scene`, or nullptr.
    static BuildTransaction* Of(const Scene& scene);
    /// `root` left its scene for the kept scene while the scene builds: it completes with this build.
    void Keep(SceneObject& root);

    BuildTransaction(const BuildTransaction&) = delete;
    BuildTransaction& operator=(const BuildTransaction&) = delete;

private:
    struct Instance {
        Ref<SceneObject> root;
        bool active;
    };

    BuildTransaction(Scene* scene, SceneObject* root, bool active);
    ~BuildTransaction();
    /// The transaction new instances join: the innermost one whose builder is still running.
    static BuildTransaction* Building();

    void Complete();
    std::vector<Ref<SceneObject>> Hierarchies() const;
    bool Covers(const SceneObject& top) const;
    void RunSceneInstallers(const std::vector<Ref<SceneObject>>& hierarchies);
    static void CollectSceneInstallers(const SceneObject& object, std::vector<Ref<SceneInstaller>>& out);
    static void InstallAndInject(SceneObject& object, Context& around);

    Scene* _scene;          // the scene being built, or none for a template
    Ref<SceneObject> _root; // the template instance being built, or none for a scene
    bool _rootActive;
    bool _building = true;
    std::vector<Ref<SceneObject>> _kept;
    std::vector<Instance> _joined;
};

} // namespace engine
