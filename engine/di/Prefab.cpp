/*
 * Holds the templates in one process-wide map from name to Prefab. Each Prefab sits behind its own
 * pointer, so its address survives other registrations, and families are registered one name at a
 * time through the same Register call.
 */
#include "engine/di/Prefab.h"

#include <map>
#include <memory>

namespace engine {

namespace {
std::map<std::string, std::unique_ptr<Prefab>>& Table() {
    // Created on first use, so it is ready even for a registration made during static
    // initialisation.
    static std::map<std::string, std::unique_ptr<Prefab>> t;
    return t;
}
} // namespace

const Prefab& PrefabRegistry::Register(std::string name, Prefab::Builder build) {
    auto& slot = Table()[name];
    // Replacing assigns into the existing Prefab, so pointers handed out earlier build with the
    // new builder.
    if (slot) {
        *slot = Prefab(name, std::move(build));
    } else {
        slot = std::make_unique<Prefab>(name, std::move(build));
    }
    return *slot;
}

std::vector<const Prefab*> PrefabRegistry::RegisterFamily(const std::vector<std::string>& names,
                                                          FamilyBuilder build) {
    // Every member shares the one builder.
    auto shared = std::make_shared<const FamilyBuilder>(std::move(build));
    std::vector<const Prefab*> out;
    out.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int index = static_cast<int>(i);
        // The index is captured by value. With names {"A", "B", "A"} the last entry replaces the
        // first: out[0] and out[2] are the same Prefab, which builds with index 2.
        out.push_back(&Register(names[i], [shared, index](SceneObject& root) { (*shared)(root, index); }));
    }
    return out;
}

std::vector<const Prefab*> PrefabRegistry::RegisterFamily(const std::string& prefix, int count,
                                                          FamilyBuilder build) {
    std::vector<std::string> names;
    // A count of zero or less registers nothing and returns an empty list.
    for (int i = 0; i < count; ++i)
        names.push_back(prefix + std::to_string(i));
    return RegisterFamily(names, std::move(build));
}

const Prefab* PrefabRegistry::Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second.get();
}

void PrefabRegistry::Remove(const std::string& name) {
    // Destroys the Prefab, so pointers to it must not be used afterwards; an unknown name is
    // ignored.
    Table().erase(name);
}
void PrefabRegistry::Clear() {
    Table().clear();
}

} // namespace engine
