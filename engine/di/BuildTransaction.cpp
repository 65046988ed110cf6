/*
 * Runs a builder while its objects are held inactive, then installs bindings, injects and
 * activates them in one go. BuildScene and BuildInstance put a transaction on a shared static
 * stack, call the builder and finish with Complete. An instance made while the innermost builder
 * runs is only recorded there and is finished by that transaction. The _injected flag on each
 * component lets hierarchies be walked again without injecting twice. Objects are held through Ref
 * and checked before use, because installers and injected code may destroy them.
 */
#include "engine/di/BuildTransaction.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Context.h"
#include "engine/di/Installer.h"

namespace engine {

namespace {
// Open transactions, innermost last. Only the innermost can still be running its builder: an instance
// made while one builds joins it instead of opening another.
std::vector<BuildTransaction*>& OpenTransactions() {
    static std::vector<BuildTransaction*> open;
    return open;
}

SceneObject& TopOf(SceneObject& object) {
    SceneObject* top = &object;
    while (top->Parent())
        top = top->Parent();
    return *top;
}
} // namespace

// Callers pass either a scene or a root, and the other is null; later steps tell the two kinds of
// build apart by _scene.
BuildTransaction::BuildTransaction(Scene* scene, SceneObject* root, bool active)
    : _scene(scene), _root(root), _rootActive(active) {
    if (_scene) {
        _scene->_building = true;
        _scene->_build = this;
    }
    OpenTransactions().push_back(this);
}

// Also runs after a normal build, but Complete has then already cleared _build, so only the stack
// entry is removed.
BuildTransaction::~BuildTransaction() {
    auto& open = OpenTransactions();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    if (_scene && _scene->_build == this) {
        // Only reached without completing when a builder threw: what it built stays inactive.
        _scene->_build = nullptr;
        _scene->_installers.clear();
    }
}

// Returns nullptr once the innermost transaction has started completing, so an instance made by an
// installer or during injection opens its own transaction and is finished before its maker
// continues.
BuildTransaction* BuildTransaction::Building() {
    auto& open = OpenTransactions();
    return !open.empty() && open.back()->_building ? open.back() : nullptr;
}

BuildTransaction* BuildTransaction::Of(const Scene& scene) {
    return scene._build;
}

// A null builder is allowed: installers, injection and activation still run. If the builder
// throws, Complete is skipped and the destructor cleans up.
void BuildTransaction::BuildScene(Scene& scene, const std::function<void(Scene&)>& builder) {
    BuildTransaction transaction(&scene, nullptr, true);
    if (builder) builder(scene);
    transaction.Complete();
}

void BuildTransaction::BuildInstance(SceneObject& root, bool active, const std::function<void()>& build) {
    // Set before the builder runs, in both the joined and the standalone case; Complete lifts it.
    root._suspended = true;
    if (BuildTransaction* open = Building()) {
        build();
        // Recorded after its builder returns, so nested instances come first: if A's builder makes
        // B inside a scene build, the list holds B, then A. A root destroyed by its own builder is
        // not recorded.
        if (root.IsAlive()) open->_joined.push_back({Ref<SceneObject>(root), active});
        return;
    }
    BuildTransaction transaction(nullptr, &root, active);
    build();
    transaction.Complete();
}

void BuildTransaction::Keep(SceneObject& root) {
    root._suspended = true;
    _kept.emplace_back(root);
}

// The context comes from the parent if there is one, else from the scene, else from the project.
// Whatever is already injected is skipped, so calling this again is harmless for components.
void BuildTransaction::InjectHierarchy(SceneObject& root) {
    if (!root.IsAlive()) return;
    InstallAndInject(root, root.Parent() ? root.Parent()->GetContext()
                                         : (root.GetScene() ? root.GetScene()->GetContext()
                                                            : Runtime::Current().ProjectContext()));
}

// Expects a topmost object, as TopOf returns it; a nested object of a template would not match
// _root.
bool BuildTransaction::Covers(const SceneObject& top) const {
    if (_scene) {
        if (top.GetScene() == _scene) return true;
        return std::any_of(_kept.begin(), _kept.end(), [&](const Ref<SceneObject>& k) { return k == &top; });
    }
    return _root == &top;
}

// Complete calls this twice, since the set of roots can change during injection. A kept object
// that is back in this scene is left out of the second loop because it is already among the roots.
std::vector<Ref<SceneObject>> BuildTransaction::Hierarchies() const {
    std::vector<Ref<SceneObject>> out;
    if (_scene) {
        out.reserve(_scene->_roots.size() + _kept.size());
        for (auto& r : _scene->_roots)
            out.emplace_back(r.get());
        for (auto& k : _kept)
            if (k && k->GetScene() != _scene) out.push_back(k);
    } else if (_root) {
        out.push_back(_root);
    }
    // Instances placed outside everything above (under an object of another scene) are hierarchies too.
    for (auto& i : _joined)
        if (i.root && !Covers(TopOf(*i.root))) out.push_back(i.root);
    return out;
}

void BuildTransaction::RunSceneInstallers(const std::vector<Ref<SceneObject>>& hierarchies) {
    if (_scene) {
        // Moved out first: an installer that adds another one would otherwise change the vector
        // being looped over.
        auto installers = std::move(_scene->_installers);
        _scene->_installers.clear();
        for (auto& installer : installers)
            installer->InstallBindings(_scene->GetContext());
    }
    // Installer components run whether or not their object is active: they are wiring, not behaviour.
    std::vector<Ref<SceneInstaller>> installers;
    // All installers are collected before the first one runs, so objects that an installer creates
    // or destroys cannot disturb the walk.
    for (auto& h : hierarchies)
        if (h) CollectSceneInstallers(*h, installers);
    for (auto& installer : installers) {
        if (!installer) continue;
        // A template has no scene context of its own to fill, so its installers add to the context
        // of the scene they sit in.
        Context& target = _scene ? _scene->GetContext() : installer->GetObject().GetScene()->GetContext();
        if (!installer->_injected) {
            installer->_injected = true;
            installer->Inject(target);
        }
        // Checked again because Inject may have destroyed the installer.
        if (installer) installer->InstallBindings(target);
    }
}

void BuildTransaction::CollectSceneInstallers(const SceneObject& object,
                                              std::vector<Ref<SceneInstaller>>& out) {
    if (!object.IsAlive()) return;
    // The role tag is what makes the static_cast valid.
    for (auto& c : object._components)
        if (c->_role == Component::Role::SceneInstaller && c->IsAlive())
            out.emplace_back(static_cast<SceneInstaller*>(c.get()));
    for (auto& child : object._children)
        CollectSceneInstallers(*child, out);
}

void BuildTransaction::InstallAndInject(SceneObject& object, Context& around) {
    if (!object.IsAlive()) return;
    // An object that already has its own context is not installed again; its installers have
    // filled it.
    if (!object.OwnContext()) {
        bool hasInstaller = false;
        // Looked up first so that objects without an installer share the surrounding context and
        // create none.
        for (std::size_t i = 0; i < object._components.size() && !hasInstaller; ++i)
            hasInstaller = object._components[i]->_role == Component::Role::ObjectInstaller;
        if (hasInstaller) {
            Context& own = object.CreateOwnContext();
            for (std::size_t i = 0; i < object._components.size(); ++i) {
                Component* c = object._components[i].get();
                if (c->_role != Component::Role::ObjectInstaller || !c->IsAlive()) continue;
                auto* installer = static_cast<ObjectInstaller*>(c);
                if (!installer->_injected) {
                    installer->_injected = true;
                    // Injected from the outer context, because the new one is still being filled
                    // by these installers.
                    installer->Inject(around);
                }
                if (installer->IsAlive()) installer->InstallBindings(own);
            }
        }
    }
    Context& context = object.OwnContext() ? *object.OwnContext() : around;
    // Injection may add components; index over a growing list is fine, pointers are stable.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component* c = object._components[i].get();
        if (c->_injected || !c->IsAlive()) continue;
        // Set before the call, so a nested injection of the same hierarchy skips this component.
        c->_injected = true;
        c->Inject(context);
    }
    // Children get this object's context, so bindings of a sub-context reach the whole subtree,
    // down to a child that creates its own.
    for (std::size_t i = 0; i < object._children.size(); ++i)
        InstallAndInject(*object._children[i], context);
}

void BuildTransaction::Complete() {
    // Must come first: from here on new instances no longer join, as the list of hierarchies is
    // taken next and a late one would miss the steps already done.
    _building = false;
    auto hierarchies = Hierarchies();
    RunSceneInstallers(hierarchies);
    for (auto& h : hierarchies)
        if (h) InjectHierarchy(*h);

    // Everything is injected: lift the suspension, then activate in the same order.
    for (auto& i : _joined) {
        if (!i.root) continue;
        i.root->_suspended = false;
        // The flag is written directly while nothing is active yet, so RefreshActivation below
        // finds it off and the instance stays uncreated.
        if (!i.active) i.root->_activeSelf = false;
    }
    for (auto& k : _kept)
        if (k) k->_suspended = false;
    if (_root) {
        _root->_suspended = false;
        if (!_rootActive) _root->_activeSelf = false;
    }
    // Cleared before activation, so code run by OnCreate or OnEnable no longer sees the scene as
    // building.
    if (_scene) {
        _scene->_building = false;
        _scene->_build = nullptr;
    }
    // Injection may have added roots: activate what exists now.
    for (auto& h : Hierarchies())
        if (h) h->RefreshActivation();
}

} // namespace engine
