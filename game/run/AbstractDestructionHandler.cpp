/*
 * Looks the breakable object up at injection and routes its break event to the subclass's
 * OnDestructed.
 */
#include "game/run/AbstractDestructionHandler.h"

#include "engine/core/SceneObject.h"
#include "game/run/HandlerObject.h"

void AbstractDestructionHandler::Inject(engine::Context& context) {
    _object = HandlerObject::Find(context, GetObject());
}

void AbstractDestructionHandler::OnCreate() {
    if (_object) _object->onDestructed.Subscribe(this, &AbstractDestructionHandler::HandleDestructed);
}

void AbstractDestructionHandler::OnDestroy() {
    // The reference is tested again because the object may already be gone.
    if (_object) _object->onDestructed.Unsubscribe(this, &AbstractDestructionHandler::HandleDestructed);
}
