/*
 * Reports a refused Ref target by type name, kept out of the header so the template needs no
 * logging include.
 */
#include "engine/core/Ref.h"

#include <typeindex>

#include "engine/core/Log.h"
#include "engine/di/Context.h"

namespace engine::detail {

void RefuseNonObjectTarget(const std::type_info& type) {
    Log::Error("A Ref<" + TypeName(std::type_index(type)) +
               "> was given a target that is not a scene object or component; it holds none (keep a plain "
               "service by pointer or reference)");
}

} // namespace engine::detail
