#pragma once
// Added by the pool to every instance it makes: which PoolableObjectData the instance came from, so
// ReturnObject knows its queue.

#include "engine/core/Component.h"

namespace Gearbox::ObjectPool {

class PoolableObjectData;

class PoolableObjectInfo : public engine::Component {
public:
    const PoolableObjectData* Data = nullptr;
};

} // namespace Gearbox::ObjectPool
