/*
 * Numbers component classes densely from 0 in order of first request; a class seen again keeps its
 * number.
 */
#include "engine/core/ComponentCast.h"

#include "engine/core/Component.h"

#include <typeindex>
#include <unordered_map>

namespace engine {

int ComponentCast::KeyOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, int> keys;
    return keys.try_emplace(std::type_index(type), static_cast<int>(keys.size())).first->second;
}

} // namespace engine
