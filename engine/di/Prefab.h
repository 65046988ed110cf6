#pragma once
// A template: a named builder of an object hierarchy. Builders add components, set their configured fields
// and create children on the root they are given. Assets refer to templates by name through the registry.
// A family is one builder taking a parameter (a level) registered under one name per catalogue entry.
// Templates register at one place of start-up, before any asset that names them loads.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Prefab {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Prefab() = default;
    Prefab(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

    const std::string& Name() const { return _name; }
    void Build(SceneObject& root) const {
        if (_build) _build(root);
    }
    explicit operator bool() const { return static_cast<bool>(_build); }

private:
    std::string _name;
    Builder _build;
};

/// The process-wide table of templates by name.
class PrefabRegistry {
public:
    /// Registers (or replaces) a template; the returned reference stays valid for the process.
    static const Prefab& Register(std::string name, Prefab::Builder build);

    /// Builds the template of a family at `index` (its position in the family's names).
    using FamilyBuilder = std::function<void(SceneObject& root, int index)>;
    /// Registers (or replaces) one template per name, all built by one builder: the template named
    /// names[i] is built by `build(root, i)`. Returns the templates in the order of the names.
    static std::vector<const Prefab*> RegisterFamily(const std::vector<std::string>& names,
                                                     FamilyBuilder build);
    /// The same for `count` templates named prefix + index: "Bottle 0" to "Bottle <count-1>".
    static std::vector<const Prefab*> RegisterFamily(const std::string& prefix, int count,
                                                     FamilyBuilder build);
    static const Prefab* Find(const std::string& name);
    static bool Contains(const std::string& name) { return Find(name) != nullptr; }
    static void Remove(const std::string& name);
    static void Clear();
};

} // namespace engine
