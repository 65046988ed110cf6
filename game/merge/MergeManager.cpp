/*
 * Keeps the merge board's cells, the items in them and the saved records in step. InitBoard
 * creates the cells, fills them from the profile and raises onInited. A drag starts in
 * TryStartDragObject and ends in EndDragObject, which finds the target, lets ResolveDrop carry the
 * drop out and sends a refused item home. Place and Free update a cell and its saved record
 * together. A record's index is its cell's index in _cells, so that order must stay stable.
 */
#include "game/merge/MergeManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/ui/EventSystem.h"
#include "game/catalogues/BallsContainer.h"
#include "game/merge/Cell.h"
#include "game/merge/CellsConfig.h"
#include "game/merge/DraggableFabric.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/DraggableObjectVisualizer.h"
#include "game/merge/IDropInteractable.h"
#include "game/save/GameSaver.h"
#include "game/services/haptics/HapticsManager.h"
#include "game/services/sounds/SoundsManager.h"

// Has to run before Start, because InitBoard and LoadInventory use the first two pointers without
// a null check.
void MergeManager::Inject(engine::Context& context) {
    _ballsContainer = &context.Resolve<BallsContainer>();
    _cellsConfig = &context.Resolve<CellsConfig>();
    _soundsManager = context.Resolve<SoundsManager>();
}

void MergeManager::Start() {
    InitBoard();
}

void MergeManager::InitBoard() {
    DoCells(_cellsConfig->GetRowsCount(), _cellsConfig->Columns());
    {
        // The saved items, the rewards and gifts that waited for a cell: one change of the profile.
        GameSaver::Batch load;
        LoadInventory();
    }
    // Set before the event is raised, so a listener that calls OnInited from its own handler is
    // called at once.
    _inited = true;
    onInited();
}

// The order of these calls fixes each cell's index and so which saved record it loads; another
// order would put the saved items in other cells.
void MergeManager::AppendCell(Cell& cell) {
    _cells.emplace_back(cell);
}

// Cells that have been destroyed are left out, so a position in this list can differ from
// GetCellIndex.
std::vector<Cell*> MergeManager::Cells() const {
    std::vector<Cell*> out;
    for (const auto& cell : _cells)
        if (cell) out.push_back(cell.Get());
    return out;
}

std::vector<Cell*> MergeManager::EmptyAndActiveCells() const {
    std::vector<Cell*> out;
    for (Cell* cell : Cells())
        if (cell->IsActive() && cell->IsEmpty()) out.push_back(cell);
    return out;
}

std::vector<Cell*> MergeManager::OccupiedAndActiveCells() const {
    std::vector<Cell*> out;
    for (Cell* cell : Cells())
        if (cell->IsActive() && !cell->IsEmpty()) out.push_back(cell);
    return out;
}

std::vector<Cell*> MergeManager::OccupiedWithBallAndActiveCells() const {
    std::vector<Cell*> out;
    for (Cell* cell : OccupiedAndActiveCells())
        if (cell->Item()->Info().Type == ItemType::Ball) out.push_back(cell);
    return out;
}

Cell* MergeManager::CellOf(const DraggableObject& item) const {
    for (Cell* cell : Cells())
        if (cell->Item() == &item) return cell;
    return nullptr;
}

void MergeManager::OnInited(const engine::Object& owner, std::function<void()> callback) {
    // The event is raised once, so a subscription made after that would never be called.
    if (_inited) {
        callback();
        return;
    }
    onInited.Subscribe(owner, std::move(callback));
}

bool MergeManager::TryStartDragObject(DraggableObject& obj) {
    if (_draggableObject || !_canDrag) return false;
    _draggableObject = obj;
    return true;
}

void MergeManager::EndDragObject(DraggableObject& item, engine::Vec2 releasePosition) {
    if (_draggableObject != &item) return;
    // Cleared before the drop is resolved, since a merge destroys the item and a refused drop must
    // free the board too.
    _draggableObject.Reset();
    // Everything the drop changes is written once, when it is whole; a refused drop changes nothing.
    GameSaver::Batch drop;
    if (ResolveDrop(item, GetDropInteractable(releasePosition))) {
        PlacePendingRewards();
        return;
    }
    if (Cell* home = CellOf(item)) FlyTo(item, *home);
}

// False tells the caller that the item still belongs to its home cell and can fly back there. A
// target that is not a cell can succeed only with Taken, since the other kinds need a Cell.
bool MergeManager::ResolveDrop(DraggableObject& item, IDropInteractable* target) {
    Cell* home = CellOf(item);
    if (!target || !home) return false;
    Cell* cell = dynamic_cast<Cell*>(target);
    switch (target->Accepts(item)) {
    case DropKind::Refused:
        return false;
    case DropKind::Move:
        if (!cell || !cell->IsEmpty()) return false;
        // MoveItemToCell does not touch the old cell, so without this the item would be held and
        // saved in two cells.
        Free(*home);
        MoveItemToCell(item, *cell);
        return true;
    case DropKind::Merge:
        return cell && TryMerge(item, *cell);
    case DropKind::Swap:
        return cell && TrySwap(item, *cell);
    case DropKind::Taken:
        Free(*home);
        target->Take(item);
        return true;
    }
    return false;
}

IDropInteractable* MergeManager::GetDropInteractable(engine::Vec2 screenPosition) {
    for (const auto& hit : engine::ui::EventSystem::Current().RaycastInterface(screenPosition))
        if (auto* object = hit.gameObject.Get())
            if (auto* target = object->GetComponentInParent<IDropInteractable>()) return target;
    return nullptr;
}

int MergeManager::GetCellIndex(const Cell& cell) const {
    for (std::size_t i = 0; i < _cells.size(); ++i)
        if (_cells[i] == &cell) return static_cast<int>(i);
    return -1;
}

bool MergeManager::TryMerge(DraggableObject& item, Cell& cell) {
    DraggableObject* other = cell.Item();
    Cell* home = CellOf(item);
    const int level = item.Info().Level;
    // An item dropped on its own cell is no pair: merging it would turn one ball into a better one.
    if (!other || other == &item || level != other->Info().Level || _ballsContainer->IsMaxLevel(level))
        return false;
    // The two balls leave and the new one arrives in one write: a crash in between would lose both.
    GameSaver::Batch merge;
    // Both cells are freed before the new ball is placed, so the target's record goes from the old
    // level to -1 and then to level + 1: two balls of level 3 leave one of level 4.
    if (home) Free(*home);
    Free(cell);
    engine::SceneObject::Destroy(&item.GetObject());
    engine::SceneObject::Destroy(&other->GetObject());
    DraggableObject* merged = AddItemAtCell(ItemData(ItemType::Ball, level + 1), cell);
    if (merged) {
        if (DraggableObjectVisualizer* visualizer = merged->Visualizer()) visualizer->Merged();
        onMergedInto(*merged);
    }
    onItemMerged(level + 1);
    PlayMergeFeedback();
    return true;
}

bool MergeManager::TrySwap(DraggableObject& item, Cell& cell) {
    Cell* home = CellOf(item);
    DraggableObject* occupant = cell.Item();
    if (!home || !occupant || occupant == &item) return false;
    // Both cells are written together: between two writes the file would hold one ball twice.
    GameSaver::Batch swap;
    // The home cell was looked up before this, as from here on it holds the occupant. No Free is
    // needed: each cell and its record are overwritten with the other item.
    MoveItemToCell(*occupant, *home);
    MoveItemToCell(item, cell);
    return true;
}

void MergeManager::MoveItemToCell(DraggableObject& item, Cell& cell) {
    Place(item, cell);
    FlyTo(item, cell);
}

void MergeManager::FlyTo(DraggableObject& item, Cell& cell) {
    engine::Ref<Cell> target = cell;
    engine::Ref<DraggableObject> moved = item;
    item.Move(cell.GetTransform().Position(), false, [target, moved] {
        // An item sent on to another cell mid-flight settles only in the cell that still owns it.
        Cell* c = target.Get();
        if (c && moved && c->Item() == moved.Get()) c->AssignCurrentItemInsideAfterMoveEnd();
    });
}

void MergeManager::Place(DraggableObject& item, Cell& cell) {
    cell.SetItem(item);
    AddItemForSaves(item.Info(), cell);
}

void MergeManager::Free(Cell& cell) {
    cell.MarkFree();
    // Level -1 marks an empty record, which LoadInventory skips.
    AddItemForSaves(ItemData(ItemType::Ball, -1), cell);
}

DraggableObject* MergeManager::AddItemAtCell(const ItemData& data, Cell& cell) {
    if (!_config.draggableFabric) return nullptr;
    DraggableObject* item = _config.draggableFabric->CreateObject(data);
    if (!item) return nullptr;
    // The cell and the save are updated before the animation and the event, so listeners of
    // onItemAdded already find the item through CellOf.
    Place(*item, cell);
    cell.AssignCurrentItemInside();
    if (DraggableObjectVisualizer* visualizer = item->Visualizer()) visualizer->Spawn();
    onItemAdded(*item);
    return item;
}

DraggableObject* MergeManager::AddItemAtFirstFreeCell(const ItemData& data) {
    const auto free = EmptyAndActiveCells();
    if (free.empty()) return nullptr;
    return AddItemAtCell(data, *free.front());
}

DraggableObject* MergeManager::AddItemAtFirstFreeCell(const ItemData& data, const engine::Vec3& from) {
    const auto free = EmptyAndActiveCells();
    // Checked before anything is created, so a full board leaves no item without a cell.
    if (free.empty() || !_config.draggableFabric) return nullptr;
    DraggableObject* item = _config.draggableFabric->CreateObject(data);
    if (!item) return nullptr;
    item->GetTransform().SetPosition(from);
    MoveItemToCell(*item, *free.front());
    onItemAdded(*item);
    return item;
}

// The cell is found before the item is destroyed, and it is not freed in between because
// AddItemAtCell overwrites both its item and its record.
DraggableObject* MergeManager::ReplaceItem(DraggableObject& oldObj, const ItemData& newItemData) {
    Cell* cell = CellOf(oldObj);
    engine::SceneObject::Destroy(&oldObj.GetObject());
    if (!cell) return nullptr;
    return AddItemAtCell(newItemData, *cell);
}

void MergeManager::AddItemForSaves(const ItemData& data, const Cell& cell) {
    const int index = GetCellIndex(cell);
    if (index < 0) return;
    auto& items = GameSaver::Save().InventoryItems;
    if (static_cast<int>(items.size()) <= index) items.resize(static_cast<std::size_t>(index) + 1);
    items[static_cast<std::size_t>(index)] = data;
    GameSaver::SaveChanged();
}

DraggableObject* MergeManager::AddRewardBall(int level) {
    const auto free = EmptyAndActiveCells();
    if (!free.empty()) return AddItemAtCell(ItemData(ItemType::Ball, level), *free.front());
    GameSaver::Save().PendingRewardBalls.push_back(level);
    GameSaver::SaveChanged();
    return nullptr;
}

void MergeManager::PlacePendingRewards() {
    auto& pending = GameSaver::Save().PendingRewardBalls;
    if (pending.empty()) return;
    GameSaver::Batch place;
    std::size_t placed = 0;
    // The count advances only on success, so a ball that could not be created is tried again in
    // the next cell. With pending levels 2, 0, 5 and two empty cells, 2 and 0 are placed and 5
    // stays.
    for (Cell* cell : EmptyAndActiveCells()) {
        if (placed == pending.size()) break;
        if (AddItemAtCell(ItemData(ItemType::Ball, pending[placed]), *cell)) ++placed;
    }
    if (placed == 0) return;
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(placed));
    GameSaver::SaveChanged();
}

void MergeManager::CheckEmptyInventory() {
    auto& items = GameSaver::Save().InventoryItems;
    // Only grows the list: records past the last cell are kept, for instance when the board has
    // fewer cells than the save has records.
    while (items.size() < _cells.size())
        items.emplace_back(ItemType::Ball, -1);
    GameSaver::SaveChanged();
}

void MergeManager::LoadInventory() {
    // Gives each cell a record, which makes the indexing in the loop below valid.
    CheckEmptyInventory();
    auto& save = GameSaver::Save();
    _ballsContainer->ClampSavedLevels(save.InventoryItems);
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        // A copy: creating the item writes the same entry again.
        const ItemData entry = save.InventoryItems[i];
        if (entry.Level >= 0 && _cells[i]) AddItemAtCell(entry, *_cells[i]);
    }
    PlacePendingRewards();
    // Fixed before the loop, since placing gifts uses up the empty cells it is computed from: with
    // 3 empty cells and 5 gifts, 3 are placed now.
    const int pending = std::min(static_cast<int>(EmptyAndActiveCells().size()), save.BallGifts.Count);
    for (int i = 0; i < pending; ++i) {
        AddItemAtFirstFreeCell(ItemData(ItemType::Gift, 0));
        save.BallGifts.Remove();
    }
}

void MergeManager::PlayMergeFeedback() {
    if (SoundsManager* sounds = _soundsManager.Get()) sounds->PlayOneShot(SoundPlace::Merge);
    HapticsManager::DoHaptic(engine::HapticPattern::Success);
}
