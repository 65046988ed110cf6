#pragma once
// The item of the 3D board, pressed through its collider. A press held for the click time starts a drag;
// a shorter one is a click. The item follows the pointer that pressed it: further presses while it is held
// are ignored, and once its drag has started the release always ends that drag, however soon it comes.

#include <optional>

#include "engine/core/Ref.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/PointerHandlers.h"
#include "game/merge/DraggableObject.h"

namespace engine {
class Prefab;
class Transform;
} // namespace engine

class DraggableObject3D : public DraggableObject,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler {
public:
    struct Config {
        /// Parent of the ball's model.
        engine::Ref<engine::Transform> modelParent{};
        /// Presses released within this time (seconds of game time) are clicks; held this long, a drag.
        float clickDuration = 0.1f;
    };
    using DraggableObject::Configure;
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Puts an instance of `model` under the model parent, centred, at a uniform scale.
    void SetVisual(const engine::Prefab& model, float scale);

    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;

private:
    Config _config;
    engine::rx::Disposable _clickDisposable;
    double _lastDownTime = 0;
    std::optional<int> _pressPointer;
    bool _dragStarted = false;
};
