/*
 * Puts a weak handle to a tween among an object's disposables, so destroying the object disposes
 * the handle, which kills the tween.
 */
#include "engine/tween/TweenLink.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/rx/Disposable.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

void TweenLink::Bind(const std::shared_ptr<TweenCore>& tween, const Object& object) {
    if (!tween) return;
    // Binding a lifetime changes nothing the object shows, so callers may hand over a const target.
    Component* holder = nullptr;
    if (auto* component = dynamic_cast<const Component*>(&object))
        holder = const_cast<Component*>(component);
    else if (auto* sceneObject = dynamic_cast<const SceneObject*>(&object))
        holder = &sceneObject->GetTransform();
    // An object that is neither a component nor a scene object leaves holder null and gets no link
    // here.
    if (holder) holder->AddDisposable(rx::Disposable(std::make_shared<TweenLink>(tween)));
}

void TweenLink::Dispose() {
    auto tween = _tween.lock();
    // The handle is emptied before Kill, so a Dispose call made from a kill callback finds nothing
    // left to kill.
    _tween.reset();
    if (tween) tween->Kill(false);
}

bool TweenLink::IsDisposed() const {
    auto tween = _tween.lock();
    return !tween || !tween->IsActive();
}

} // namespace engine::tween
