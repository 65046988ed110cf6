#pragma once
// The item of the flat interface board, pressed through its interface rectangle. A press the board accepts
// starts a drag at once and lifts the item above the grid; its release ends that drag. A tap (released
// before the pointer travelled the event system's drag distance) also clicks; a drag that travelled never
// clicks, so carrying a gift to another cell does not open it.

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "game/merge/DraggableObject.h"

namespace engine::ui {
class Image;
}
class UIMergeManager;

class UIDraggableObject : public DraggableObject,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler,
                          public engine::ui::IPointerClickHandler,
                          public engine::ui::IDragHandler {
public:
    struct Config {
        /// Shows the item's picture.
        engine::Ref<engine::ui::Image> icon{};
    };
    using DraggableObject::Configure;
    using DraggableObject::GetConfig;
    void Configure(const Config& config) { _config = config; }
    const Config& GetUIConfig() const { return _config; }

    /// Shows the sprite `icon` of the interface atlas in the icon image.
    void SetVisual(const std::string& icon);
    /// The base move, held above the grid until the cell takes the item back on arrival.
    void Move(const engine::Vec3& position, bool instantly, std::function<void()> action = {}) override;

    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;
    void OnPointerClick(engine::ui::PointerEventData& data) override;
    /// The board follows the pointer every frame; being a drag handler lets the event system tell a
    /// travelled drag from a tap.
    void OnDrag(engine::ui::PointerEventData&) override {}

protected:
    void Inject(engine::Context& context) override;

private:
    /// Puts the item under the board's drag parent, keeping where it is on screen.
    void LiftAboveGrid();

    Config _config;
    engine::Ref<UIMergeManager> _board;
    /// The pointer whose press started this item's drag; only its release ends it.
    std::optional<int> _dragPointer;
};
