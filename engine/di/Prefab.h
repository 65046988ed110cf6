#pragma once
// A template: a named builder of an object hierarchy. Builders add components, set their configured fields
// and create children on the root they are given. Assets refer to templates by name through the registry.

#include <functional>
#include <string>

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
    static const Prefab* Find(const std::string& name);
    static bool Contains(const std::string& name) { return Find(name) != nullptr; }
    static void Remove(const std::string& name);
    static void Clear();
};

} // namespace engine
