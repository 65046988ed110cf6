/*
 * Places a text at a world point, sets its label and can fly it across a canvas. SetPosition picks
 * the mode from worldRenderer and, under a renderer, also records the canvas that the flight
 * measures. Both spawn methods therefore call it first.
 */
#include "Gearbox/UserInterfaceManager/TextEffect.h"

#include "Gearbox/ObjectPool/IObjectPool.h"
#include "Gearbox/WorldUI/WorldUIContainer.h"
#include "Gearbox/WorldUI/WorldUIRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Gearbox::UserInterfaceManager {

void TextEffect::Inject(engine::Context& context) {
    // Both services are optional: without the container a named renderer cannot be found, and
    // without the pool a finished flight does not return the object.
    _container = context.TryResolve<WorldUI::WorldUIContainer>();
    _pool = context.TryResolve<ObjectPool::IObjectPool>();
}

void TextEffect::OnCreate() {
    _camera = engine::Camera::Main();
}

void TextEffect::SetPosition(const engine::Vec3& pos) {
    if (_config.worldRenderer.empty()) {
        GetTransform().SetPosition(pos);
        return;
    }
    WorldUI::WorldUIRenderer* renderer =
        _container ? _container->GetRenderer(_config.worldRenderer) : nullptr;
    if (!renderer) {
        engine::Log::Error("TextEffect '" + GetObject().Name() + "': no world interface renderer '" +
                           _config.worldRenderer + "'");
        // The text keeps its former parent and position, but the caller still sets the label.
        return;
    }
    GetTransform().SetParent(&renderer->GetTransform(), true);
    // Looked up again in case no main camera existed at creation or the cached one is gone.
    if (!_camera) _camera = engine::Camera::Main();
    if (_camera) GetTransform().SetPosition(_camera->WorldToScreenPoint(pos));
    // Must follow SetParent, since the search goes up through the new parents.
    _canvas = GetObject().GetComponentInParent<engine::ui::Canvas>();
}

void TextEffect::SetLabel(const std::string& value) {
    if (_config.text) _config.text->SetText(value);
}

void TextEffect::Spawn(const std::string& value, const engine::Vec3& pos) {
    SetPosition(pos);
    SetLabel(value);
}

void TextEffect::SpawnAndGoToRightUpperCorner(const std::string& value, const engine::Vec3& pos,
                                              std::function<void()> endAnimAction) {
    SetPosition(pos);
    SetLabel(value);
    auto* rect = GetComponent<engine::ui::RectTransform>();
    engine::ui::RectTransform* canvasRect = _canvas ? _canvas->GetRectTransform() : nullptr;
    // Only the renderer branch of SetPosition looks up a canvas, so a text that has only ever been
    // placed in the 3D world stops here.
    if (!rect || !canvasRect) {
        engine::Log::Error(
            "TextEffect '" + GetObject().Name() +
            "': the corner flight needs a rectangle under a world interface renderer's canvas");
        return;
    }
    const engine::Vec2 size = canvasRect->Size();
    // A 1920 by 1080 canvas with the default offset gives the goal (1770, 830), in the same terms
    // as the rectangle's anchored position.
    const engine::Vec2 goal = size + _config.cornerOffset;
    engine::Ref<engine::ui::RectTransform> r(rect);
    engine::Ref<TextEffect> self(this);
    // Ends any flight left from an earlier spawn, so two tweens do not move the same rectangle.
    _flight.Kill();
    _flight = engine::tween::To(
                  *this, [r] { return r ? r->AnchoredPosition() : engine::Vec2(0, 0); },
                  [r](const engine::Vec2& p) {
                      if (r) r->SetAnchoredPosition(p);
                  },
                  goal, _config.cornerDuration)
                  .SetEase(engine::tween::Ease::InQuad)
                  .SetDelay(_config.cornerDelay)
                  .SetUpdate(true)
                  .SetTarget(GetTransform())
                  .OnComplete([self, action = std::move(endAnimAction)] {
                      if (action) action();
                      // Returned after the action has run, and self is tested again here because
                      // the action may have destroyed the effect.
                      if (self && self->_pool) self->_pool->ReturnObject(self->GetObject());
                  });
}

} // namespace Gearbox::UserInterfaceManager
