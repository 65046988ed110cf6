#pragma once
// The item of the 3D board, pressed through its collider. A press released within the click time is a
// click; one held longer is a drag, which starts in the first frame past the click time (or at the release,
// when the release comes in that very frame) and ends with onUp at the release. One clock (game time since
// the press) and one test decide both, so every press is exactly one of the two. The item follows the
// pointer that pressed it: further presses while it is held are ignored, and once its drag has started the
// release always ends that drag, however soon it comes.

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
        /// Presses released within this time (seconds of game time) are clicks; held longer, a drag.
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
    /// Whether the press has been held past the click time by now.
    bool HeldPastClickTime() const;
    /// The press turns into a drag: the board is asked once (it may refuse a flying item or a second drag).
    void BeginDrag();

    Config _config;
    engine::rx::Disposable _holdDisposable;
    double _lastDownTime = 0;
    std::optional<int> _pressPointer;
    /// The press has been judged a drag (whether or not the board let it start).
    bool _held = false;
};
