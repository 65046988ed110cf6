#include "engine/di/Prefab.h"

#include <map>
#include <memory>

namespace engine {

namespace {
std::map<std::string, std::unique_ptr<Prefab>>& Table() {
    static std::map<std::string, std::unique_ptr<Prefab>> t;
    return t;
}
} // namespace

const Prefab& PrefabRegistry::Register(std::string name, Prefab::Builder build) {
    auto& slot = Table()[name];
    if (slot) {
        *slot = Prefab(name, std::move(build));
    } else {
        slot = std::make_unique<Prefab>(name, std::move(build));
    }
    return *slot;
}

const Prefab* PrefabRegistry::Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second.get();
}

void PrefabRegistry::Remove(const std::string& name) {
    Table().erase(name);
}
void PrefabRegistry::Clear() {
    Table().clear();
}

} // namespace engine
