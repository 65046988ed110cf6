/*
 * Numbers objects from a shared counter and clears their life token on destruction.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
std::uint64_t g_nextInstanceId = 1;
}

Object::Object() : _instanceId(g_nextInstanceId++), _life(std::make_shared<Life>()) {}

Object::~Object() {
    _life->alive = false;
}

} // namespace engine
