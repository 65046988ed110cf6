#pragma once
// A set of physics layers (0-31) as one bit per layer. Queries take one to choose what they can hit, and
// configured fields use one to name "the ground layers" or "the layers of the drag surface". Layers are
// named in the project's PhysicsSettings asset: LayerMask::GetMask("Ball", "Shard").

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }
    /// The mask of one layer; a layer outside 0-31 gives an empty mask.
    static constexpr LayerMask Of(int layer) {
        return layer >= 0 && layer < 32 ? LayerMask(1u << layer) : LayerMask();
    }
    /// The mask of several layers, e.g. LayerMask::Of({3, 8}).
    template <class... L>
    static constexpr LayerMask Of(int first, L... rest) {
        return (Of(first) | ... | Of(static_cast<int>(rest)));
    }

    /// The layer of that name in the project's PhysicsSettings, or -1 for a name it does not know.
    static int NameToLayer(std::string_view name);
    /// The name of a layer in the project's PhysicsSettings; empty for an unnamed one.
    static std::string LayerToName(int layer);
    /// The mask of the named layers; an unknown name is logged as an error and adds nothing.
    template <class... N>
    static LayerMask GetMask(const N&... names) {
        return MaskOfNames({std::string_view(names)...});
    }
    static LayerMask MaskOfNames(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    constexpr bool IsEmpty() const { return value == 0; }

    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
    constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
    constexpr LayerMask operator~() const { return LayerMask(~value); }
    constexpr bool operator==(const LayerMask&) const = default;
};

} // namespace engine
