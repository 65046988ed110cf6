#pragma once
// engine::Ref<T>: the only way to keep a reference to a scene object or component across frames.
// A weak handle: it reads as none (`!ref`, `ref == nullptr`) as soon as its target is destroyed.

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _ptr(target), _life(target ? ToObject(target)->LifeToken() : nullptr) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _ptr(other.Get()), _life(_ptr ? ToObject(_ptr)->LifeToken() : nullptr) {}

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
    static const Object* ToObject(const T* p) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(p);
        } else {
            return dynamic_cast<const Object*>(p); // interfaces implemented by components
        }
    }
    static const Object* ToObjectOrNull(const T* p) { return p ? ToObject(p) : nullptr; }

    T* _ptr = nullptr;
    std::shared_ptr<Object::Life> _life;
};

} // namespace engine
