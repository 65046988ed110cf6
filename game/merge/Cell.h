#pragma once
// One slot of the merge board and the usual drop target. A cell knows the item that belongs to it (also
// while that item is dragged or flying) and says what a drop on it would do; the board alone changes what
// a cell holds, so that every change is mirrored into the saved board.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/merge/IDropInteractable.h"

namespace engine {
class ParticleSystem;
}
class DraggableObject;
class MergeManager;

class Cell : public engine::Component, public IDropInteractable {
public:
    struct Config {
        /// Played when an item arrives after a move.
        engine::Ref<engine::ParticleSystem> vfx{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The item of this cell, none when empty (an item that was destroyed counts as none).
    DraggableObject* Item() const { return _item.Get(); }
    bool IsEmpty() const { return !_item; }
    /// The cell's own active flag.
    bool IsActive() const;

    /// Makes the item a child of the cell at the cell's centre, keeping the item's own scale.
    void AssignCurrentItemInside();
    /// The arrival of a move: the effect, then AssignCurrentItemInside.
    void AssignCurrentItemInsideAfterMoveEnd();

    /// Before the merge tutorial is done only occupied cells take drops; an empty cell takes the item, an
    /// equal level merges, another level swaps, and the item's own cell sends it back.
    DropKind Accepts(const DraggableObject& item) const override;

private:
    // Only the board fills and empties cells: it writes each change into the saved board.
    friend class MergeManager;
    void SetItem(DraggableObject& item);
    void MarkFree();

    Config _config;
    engine::Ref<DraggableObject> _item;
};
