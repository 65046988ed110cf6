/*
 * Looks the breakable object up once and ties the subclass's OnDamaged to its hit event between
 * Start and OnDestroy.
 */
#include "game/run/AbstractDestructibleObjectDamageHandler.h"

#include "game/run/HandlerObject.h"

void AbstractDestructibleObjectDamageHandler::Inject(engine::Context& context) {
    _obj = HandlerObject::Find(context, GetObject());
}

void AbstractDestructibleObjectDamageHandler::Start() {
    // Without an object nothing is subscribed and OnDamaged stays silent.
    if (_obj) _obj->onDamaged.Subscribe(this, &AbstractDestructibleObjectDamageHandler::HandleDamaged);
}

void AbstractDestructibleObjectDamageHandler::OnDestroy() {
    if (_obj) _obj->onDamaged.Unsubscribe(this, &AbstractDestructibleObjectDamageHandler::HandleDamaged);
}
