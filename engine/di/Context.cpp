/*
 * Keeps bindings in a map keyed by type and id, and resolves a key by walking from one context up
 * its parents. Liveness is tested at lookup, so an entry whose target has died stays in the map
 * until it is replaced or unbound.
 */
#include "engine/di/Context.h"

#include <cstdlib>
#include <cxxabi.h>

#include "engine/core/Log.h"

namespace engine {

std::string TypeName(const std::type_index& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The name has been copied by now; free also accepts the null a failed demangle leaves.
    std::free(demangled);
    return name;
}

Context::Context(Context* parent, std::string name) : _parent(parent), _name(std::move(name)) {}

void Context::Put(Key key, Entry entry, const char*) {
    auto it = _bindings.find(key);
    // Rebinding the same pointer, or replacing an entry whose target is dead, logs nothing.
    if (it != _bindings.end() && it->second.Usable() && it->second.ptr != entry.ptr) {
        Log::Error("Context '" + _name + "': " + TypeName(key.type) +
                   (key.id.empty() ? "" : " '" + key.id + "'") + " was bound twice; the later binding wins");
    }
    _bindings.insert_or_assign(std::move(key), std::move(entry));
}

void* Context::Find(const Key& key) const {
    for (const Context* c = this; c; c = c->_parent) {
        auto it = c->_bindings.find(key);
        // A dead local entry does not end the search, so a parent's live binding can still answer.
        if (it != c->_bindings.end() && it->second.Usable()) return it->second.ptr;
    }
    return nullptr;
}

void Context::Missing(const std::type_index& type, const std::string& id) const {
    Log::Error("Context '" + _name + "': nothing is bound for " + TypeName(type) +
               (id.empty() ? "" : " with id '" + id + "'"));
    std::abort();
}

} // namespace engine
