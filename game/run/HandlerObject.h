#pragma once
// How the handlers of a breakable object find it: the object its context binds (the template's
// DestructibleObjectInstaller), else the nearest one above the handler; an error when there is none.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "game/run/DestructibleObject.h"

namespace HandlerObject {

inline DestructibleObject* Find(engine::Context& context, engine::SceneObject& handler) {
    DestructibleObject* object = context.TryResolve<DestructibleObject>();
    if (!object) object = handler.GetComponentInParent<DestructibleObject>();
    if (!object)
        engine::Log::Error("'" + handler.Name() +
                           "': a breakable object's handler finds no DestructibleObject");
    return object;
}

} // namespace HandlerObject
