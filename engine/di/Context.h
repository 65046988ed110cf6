#pragma once
// The dependency context: instances bound by type (and optionally by an id), looked up here and then in
// the parent contexts. The project context lives for the process, each scene has one, and an object whose
// template carries an object installer gets a sub-context for its hierarchy.
//
// Bindings do not own what they point at unless given a shared_ptr. A binding to a scene object or component
// is watched through its life token and reads as missing once the target is destroyed.

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

class Context {
public:
    explicit Context(Context* parent = nullptr, std::string name = {});
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Context* Parent() const { return _parent; }
    const std::string& Name() const { return _name; }

    /// Binds `instance` as the single T of this context (replacing an earlier binding, with an error line).
    /// Without an explicit T the instance's own type is the key: `Bind(config)`,
    /// `Bind<IWindowsManager>(impl)`.
    template <class T = void, class Impl>
    void Bind(Impl& instance) {
        using K = std::conditional_t<std::is_void_v<T>, Impl, T>;
        static_assert(std::is_convertible_v<Impl*, K*>, "the instance does not implement the bound type");
        Put(Key{typeid(K), {}}, Entry(static_cast<K*>(&instance), LifeOf(instance)), typeid(K).name());
    }
    /// Binds and keeps alive a shared instance.
    template <class T>
    void Bind(std::shared_ptr<T> instance) {
        Entry e(static_cast<T*>(instance.get()), LifeOf(*instance));
        e.owned = std::move(instance);
        Put(Key{typeid(T), {}}, std::move(e), typeid(T).name());
    }
    /// Binds under an identifier, for several instances of one type ("Ball Buy", "Ball New Tier").
    template <class T = void, class Impl>
    void BindId(const std::string& id, Impl& instance) {
        using K = std::conditional_t<std::is_void_v<T>, Impl, T>;
        static_assert(std::is_convertible_v<Impl*, K*>, "the instance does not implement the bound type");
        Put(Key{typeid(K), id}, Entry(static_cast<K*>(&instance), LifeOf(instance)), typeid(K).name());
    }

    /// The bound T, searching parents; a missing binding is a programming error: logs and aborts.
    template <class T>
    T& Resolve() const {
        if (T* t = TryResolve<T>()) return *t;
        Missing(typeid(T), {});
    }
    /// The bound T, or nullptr when neither this context nor a parent has one.
    template <class T>
    T* TryResolve() const {
        return static_cast<T*>(Find(Key{typeid(T), {}}));
    }
    template <class T>
    T& ResolveId(const std::string& id) const {
        if (T* t = TryResolveId<T>(id)) return *t;
        Missing(typeid(T), id);
    }
    template <class T>
    T* TryResolveId(const std::string& id) const {
        return static_cast<T*>(Find(Key{typeid(T), id}));
    }

    /// True when this context itself (not a parent) binds T.
    template <class T>
    bool HasLocal(const std::string& id = {}) const {
        auto it = _bindings.find(Key{typeid(T), id});
        return it != _bindings.end() && it->second.Usable();
    }
    template <class T>
    void Unbind(const std::string& id = {}) {
        _bindings.erase(Key{typeid(T), id});
    }

private:
    struct Key {
        std::type_index type;
        std::string id;
        bool operator<(const Key& o) const { return type != o.type ? type < o.type : id < o.id; }
    };
    struct Entry {
        Entry(void* p, std::shared_ptr<Object::Life> l) : ptr(p), life(std::move(l)) {}
        void* ptr;
        std::shared_ptr<Object::Life> life;
        std::shared_ptr<void> owned;
        bool Usable() const { return ptr && (!life || life->alive); }
    };

    template <class T>
    static std::shared_ptr<Object::Life> LifeOf(T& instance) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<Object&>(instance).LifeToken();
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* o = dynamic_cast<Object*>(&instance)) return o->LifeToken();
            return nullptr;
        } else {
            return nullptr;
        }
    }

    void Put(Key key, Entry entry, const char* typeName);
    void* Find(const Key& key) const;
    [[noreturn]] void Missing(const std::type_index& type, const std::string& id) const;

    Context* _parent;
    std::string _name;
    std::map<Key, Entry> _bindings;
};

/// Demangled name of a type, for messages.
std::string TypeName(const std::type_index& type);

} // namespace engine
