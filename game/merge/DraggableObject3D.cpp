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

namespace {
// Rounding slack of the press clock: a press released in the frame that reaches the click time, summed
// from float frame steps, may read a few nanoseconds past it and is still a click.
constexpr double kClockSlack = 1e-6;
} // namespace

bool DraggableObject3D::HeldPastClickTime() const {
    return engine::Time::time - _lastDownTime > static_cast<double>(_config.clickDuration) + kClockSlack;
}

void DraggableObject3D::BeginDrag() {
    _holdDisposable.Dispose();
    _held = true;
    OnDown();
}

void DraggableObject3D::OnPointerDown(engine::ui::PointerEventData& data) {
    if (_pressPointer) return;
    _pressPointer = data.pointerId;
    _held = false;
    _lastDownTime = engine::Time::time;
    _holdDisposable.Dispose();
    _holdDisposable = engine::rx::EveryUpdate(*this, [this] {
        if (HeldPastClickTime()) BeginDrag();
    });
}

void DraggableObject3D::OnPointerUp(engine::ui::PointerEventData& data) {
    if (!_pressPointer || *_pressPointer != data.pointerId) return;
    _pressPointer.reset();
    _holdDisposable.Dispose();
    // Released before this frame's hold check ran: the same test the check makes decides.
    if (!_held && HeldPastClickTime()) BeginDrag();
    if (_held) {
        _held = false;
        OnUp(data.position);
    } else {
        OnClick();
    }
}
