#include "game/merge/DraggableObject3D.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Instantiator.h"
#include "engine/rx/Observable.h"
#include "engine/ui/PointerEventData.h"

void DraggableObject3D::SetVisual(const engine::Prefab& model, float scale) {
    engine::Transform* parent = _config.modelParent ? _config.modelParent.Get() : &GetTransform();
    engine::Transform& t = engine::Instantiator::Instantiate(model, parent).GetTransform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({scale, scale, scale});
}

void DraggableObject3D::OnPointerDown(engine::ui::PointerEventData& data) {
    if (_pressPointer) return;
    _pressPointer = data.pointerId;
    _dragStarted = false;
    _lastDownTime = engine::Time::time;
    _clickDisposable.Dispose();
    _clickDisposable = engine::rx::Timer(*this, _config.clickDuration, [this] { _dragStarted = OnDown(); });
}

void DraggableObject3D::OnPointerUp(engine::ui::PointerEventData& data) {
    if (!_pressPointer || *_pressPointer != data.pointerId) return;
    _pressPointer.reset();
    _clickDisposable.Dispose();
    // Judged by what happened, not only by the clock: a drag that started must end, or the board would
    // keep it as its dragged item and refuse every later drag.
    if (_dragStarted) {
        _dragStarted = false;
        OnUp(data.position);
    } else if (engine::Time::time - _lastDownTime <= _config.clickDuration) {
        OnClick();
    } else {
        OnUp(data.position);
    }
}
