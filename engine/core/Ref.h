#pragma once
// engine::Ref<T>: the only way to keep a reference to a scene object or component across frames.
// A weak handle: it reads as none (`!ref`, `ref == nullptr`) as soon as its target is destroyed.
//
// T is an engine object (SceneObject, a component) or an interface that components implement. A type that
// can never be an engine object (neither derived from Object nor polymorphic) does not compile; a target
// that turns out not to be an engine object (an interface implemented by a plain service) is refused with
// an error in the log and the Ref holds none. Keep plain services by pointer or reference instead.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
/// Logs that a Ref<T> was given a target that is not an engine object.
void RefuseNonObjectTarget(const std::type_info& type);
} // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Watch(target); }
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Watch(other.Get()); }

    /// The target, or nullptr when there is none or it was destroyed.
    T* Get() const { return (_life && _life->alive) ? _ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// A reference to the same target as another type, none when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() {
        _ptr = nullptr;
        _life.reset();
    }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(ToObjectOrNull(Get())) == static_cast<const void*>(o.ObjectOrNull());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

    const Object* ObjectOrNull() const { return ToObjectOrNull(Get()); }

private:
    void Watch(T* target) {
        if (!target) return;
        const Object* object = ToObject(target);
        if (!object) {
            detail::RefuseNonObjectTarget(typeid(T));
            return;
        }
        _ptr = target;
        _life = object->LifeToken();
    }
    static const Object* ToObject(const T* p) {
        static_assert(std::is_base_of_v<Object, T> || std::is_polymorphic_v<T>,
                      "Ref<T> refers to scene objects, components or interfaces that components implement; "
                      "keep a plain value or service by pointer or reference");
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(p);
        } else if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const Object*>(p); // interfaces implemented by components
        } else {
            return nullptr; // refused above at compile time
        }
    }
    static const Object* ToObjectOrNull(const T* p) { return p ? ToObject(p) : nullptr; }

    T* _ptr = nullptr;
    std::shared_ptr<Object::Life> _life;
};

} // namespace engine
