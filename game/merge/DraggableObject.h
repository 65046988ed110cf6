#pragma once
// An item on the merge board (a ball or a gift). Record side: the saved record it shows and how it moves.
// Input side: a press that the board accepts starts a drag that follows the pointer through the board's
// layout every frame, and the release hands the drop to the board; clicks are reported for gifts.
//
// The item keeps its record by value and the board writes a copy into the saved list whenever a cell takes
// the item, so the saved entry of a cell always equals the record of the item in it. Which cell the item
// belongs to is the board's to know (MergeManager::CellOf): the cells hold their items.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/rx/Disposable.h"
#include "game/save/ItemData.h"

namespace engine {
class WorldText;
namespace ui {
class Text;
}
} // namespace engine
class DraggableObjectVisualizer;
class IDragBoard;

class DraggableObject : public engine::Component {
public:
    struct Config {
        /// Shows the level to the player, one-based (a world label on 3D items, interface text on flat ones).
        engine::Ref<engine::WorldText> levelLabel{};
        engine::Ref<engine::ui::Text> levelText{};
        /// Whether this item may be dragged at all.
        bool canDrag = true;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Raised whenever any item starts being dragged, and whenever any item is released.
    static inline engine::Event<> onDown;
    static inline engine::Event<> onUp;
    /// Raised when this item is clicked.
    engine::Event<> onClicked;

    // Record side.
    const ItemData& Info() const { return _info; }
    /// Takes the record and shows its level + 1.
    void SetInfo(const ItemData& data);
    /// Animated: the visualizer flies the item there and calls `action` on arrival. Instantly: placed at
    /// once with the arrival animation.
    virtual void Move(const engine::Vec3& position, bool instantly, std::function<void()> action = {});

    // Input side.
    /// Tries to start a drag; true when it started.
    bool OnDown();
    /// Ends a drag released at `releasePosition` (screen pixels): the board resolves the drop there.
    virtual void OnUp(engine::Vec2 releasePosition);
    void OnClick();
    /// Whether this item is the one the board is dragging.
    bool IsDragged() const;

    /// The visualizer on the same object, looked up on first use and kept.
    DraggableObjectVisualizer* Visualizer();

protected:
    void Inject(engine::Context& context) override;

private:
    Config _config;
    ItemData _info;
    engine::Ref<IDragBoard> _board;
    engine::Ref<DraggableObjectVisualizer> _visualizer;
    engine::rx::Disposable _dragDisposable;
};
