#pragma once
// A component seen as a class or an interface it may implement, with the answer dynamic_cast gives, asked
// once for each pair of a component class and a target type and remembered. The component lookups and the
// pointer event delivery ask it of every component they pass, every frame; dynamic_cast would compare type
// names along the class graph each time.
//
// Each component class gets a small dense number the first time one of its kind is asked about; each target
// type keeps, per such number, where its subobject sits from the Component base (fixed for a class) or that
// the class is not one. Main thread only, as the scene itself.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

class ComponentCast {
public:
    /// dynamic_cast<T*>(from), remembered per class of component. C, the pointer's own class (Component
    /// or one of its subclasses), is a parameter so that this header needs nothing of Component but its
    /// name: the lookups of SceneObject, which Component's header includes, are built on it.
    template <class T, class C>
    static T* To(C* from) {
        using Base = std::conditional_t<std::is_base_of_v<Component, C>, Component, C>;
        static_assert(std::is_same_v<Base, Component>, "ComponentCast asks of components");
        using Target = std::remove_cv_t<T>;
        Base* component = from;
        if (!component) return nullptr;
        if (component->_classKey < 0) component->_classKey = KeyOf(typeid(*component));
        std::vector<std::ptrdiff_t>& offsets = Offsets<Target>();
        const auto key = static_cast<std::size_t>(component->_classKey);
        if (key >= offsets.size()) offsets.resize(key + 1, kUnknown);
        std::ptrdiff_t& offset = offsets[key];
        if (offset == kUnknown) {
            Target* target = dynamic_cast<Target*>(component);
            offset = target ? reinterpret_cast<char*>(target) - reinterpret_cast<char*>(component) : kNotOne;
        }
        if (offset == kNotOne) return nullptr;
        return reinterpret_cast<Target*>(reinterpret_cast<char*>(component) + offset);
    }

private:
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN + 1;

    /// The dense number of a component class, assigned at its first use.
    static int KeyOf(const std::type_info& type);
    template <class Target>
    static std::vector<std::ptrdiff_t>& Offsets() {
        static std::vector<std::ptrdiff_t> offsets;
        return offsets;
    }
};

} // namespace engine
