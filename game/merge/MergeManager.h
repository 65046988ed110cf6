#pragma once
// The merge board: the ordered cells, the items in them mirrored one-to-one into the saved board at once,
// and what a drop does (move, swap, merge, a sale, or back home). Abstract about space: a layout creates
// the cells, follows the pointer while dragging, converts interface positions and finds drop targets, by
// overriding DoCells, UpdatePosition, GetWorldPositionOnGridFromUIPosition and GetDropInteractable.
//
// A drop is resolved here as a whole: the target only says what it would do (IDropInteractable::Accepts),
// and every change of the drop reaches the profile in one write; a refused drop writes nothing. A kill
// part-way through a drop therefore leaves the board as it was before the drop or after it.
//
// Nothing shown to the player as won is lost on a full board: a reward ball that finds no free cell waits
// in the profile (SaveGame::PendingRewardBalls) and takes the first cell a drop frees, or a free cell when
// the board next loads.
//
// The board is built on its first frame (a layout overriding Start calls InitBoard where it fits). At most
// one item is dragged at a time; the dragged item is held by a Ref, so an item destroyed while dragged
// frees the board for the next drag.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/merge/IDragBoard.h"
#include "game/save/ItemData.h"

class BallsContainer;
class Cell;
class CellsConfig;
class DraggableFabric;
class DraggableObject;
class IDropInteractable;
class SoundsManager;

class MergeManager : public engine::Component, public IDragBoard {
public:
    struct Config {
        /// Creates items from records.
        engine::Ref<DraggableFabric> draggableFabric{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Raised once, when the cells exist and the saved items are placed.
    engine::Event<> onInited;
    /// Raised after an item was created on the board.
    engine::Event<DraggableObject&> onItemAdded;
    /// Raised after a merge, with the level of the new ball.
    engine::Event<int> onItemMerged;
    /// Raised after a merge with the new ball, already in its cell (for the merge's burst).
    engine::Event<DraggableObject&> onMergedInto;

    // Views, each a fresh list in cell index order (live cells only).
    std::vector<Cell*> Cells() const;
    std::vector<Cell*> EmptyAndActiveCells() const;
    std::vector<Cell*> OccupiedAndActiveCells() const;
    std::vector<Cell*> OccupiedWithBallAndActiveCells() const;
    /// The cell that holds `item` (its home while dragged or flying), none when no cell does.
    Cell* CellOf(const DraggableObject& item) const;
    bool IsInited() const { return _inited; }

    /// Calls `callback` at once when the board is built, else when it is (owned by `owner`).
    void OnInited(const engine::Object& owner, std::function<void()> callback);

    bool TryStartDragObject(DraggableObject& obj) override;
    /// The drop at the release point, resolved as one write (none when refused): what the target there
    /// accepts, or back to the item's cell. A drop that freed a cell gives it to a pending reward ball.
    void EndDragObject(DraggableObject& item, engine::Vec2 releasePosition) override;
    DraggableObject* DraggedObject() const override { return _draggableObject.Get(); }

    /// Position of the cell in the board's list, -1 when absent.
    int GetCellIndex(const Cell& cell) const;
    /// `item` and the item of `cell`, of one level below the last, become one ball of the next level in
    /// `cell`, written at once; false (nothing changed) for any other pair.
    bool TryMerge(DraggableObject& item, Cell& cell);
    /// `item` and the item of `cell` change cells, written at once; false when either has no cell.
    bool TrySwap(DraggableObject& item, Cell& cell);
    /// The cell owns the item from now on (and saves it); the item flies there and settles on arrival. The
    /// cell the item came from is not touched.
    void MoveItemToCell(DraggableObject& item, Cell& cell);

    /// Creates the item for `data` in `cell` with the spawn animation; none when it cannot be created.
    DraggableObject* AddItemAtCell(const ItemData& data, Cell& cell);
    /// In the first empty active cell; on a full board nothing happens (callers check EmptyAndActiveCells).
    DraggableObject* AddItemAtFirstFreeCell(const ItemData& data);
    /// Created at the world position `from` and flown to the first empty active cell, if there is one.
    DraggableObject* AddItemAtFirstFreeCell(const ItemData& data, const engine::Vec3& from);
    /// Destroys `oldObj` and creates an item for `newItemData` in its cell.
    DraggableObject* ReplaceItem(DraggableObject& oldObj, const ItemData& newItemData);
    /// A reward ball won: in the first empty active cell, or else kept pending in the profile until a cell
    /// frees up. The placed item, none when it waits.
    DraggableObject* AddRewardBall(int level);
    void SetDraggableState(bool can) { _canDrag = can; }
    bool CanDrag() const { return _canDrag; }

    // What a layout supplies.
    /// Every frame of a drag, with the pointer's screen position.
    void UpdatePosition(DraggableObject& obj, engine::Vec2 pointerPosition) override = 0;
    /// A board position for an interface position (a bought ball starts its flight there).
    virtual engine::Vec3 GetWorldPositionOnGridFromUIPosition(engine::Vec2 uiPosition) = 0;
    /// The drop target at a screen position (the release point of the drag being resolved): the first
    /// interface element there, front-most first, that carries one on itself or an ancestor; none else.
    virtual IDropInteractable* GetDropInteractable(engine::Vec2 screenPosition);

protected:
    void Inject(engine::Context& context) override;
    void Start() override;
    /// The board's first-frame step: cells, saved items and pending gifts, then onInited.
    void InitBoard();
    /// Creates rows x columns cells and appends them in index order (AppendCell).
    virtual void DoCells(int rows, int columns) = 0;
    void AppendCell(Cell& cell);
    const BallsContainer* Balls() const { return _ballsContainer; }
    /// The board's size asset, from the scene's context.
    const CellsConfig& CellsSettings() const { return *_cellsConfig; }

private:
    /// What the target accepts, carried out; false when the item must go back to its cell.
    bool ResolveDrop(DraggableObject& item, IDropInteractable* target);
    /// The item flies to the cell that owns it and settles there; nothing is stored.
    void FlyTo(DraggableObject& item, Cell& cell);
    /// `cell` holds `item`, and the saved board holds its record at the cell's index.
    void Place(DraggableObject& item, Cell& cell);
    /// `cell` holds nothing, and the saved board an empty record at its index.
    void Free(Cell& cell);
    /// Stores `data` at the cell's index of the saved board and writes the profile.
    void AddItemForSaves(const ItemData& data, const Cell& cell);
    /// The pending reward balls, oldest first, into the empty active cells while both last.
    void PlacePendingRewards();
    void LoadInventory();
    void CheckEmptyInventory();
    /// The merge sound, then the success haptic.
    void PlayMergeFeedback();

    Config _config;
    const BallsContainer* _ballsContainer = nullptr;
    const CellsConfig* _cellsConfig = nullptr;
    engine::Ref<SoundsManager> _soundsManager;
    std::vector<engine::Ref<Cell>> _cells;
    engine::Ref<DraggableObject> _draggableObject;
    bool _canDrag = true;
    bool _inited = false;
};
