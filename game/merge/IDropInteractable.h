#pragma once
// What a dragged board item can be dropped on: a cell, the sell area. Implemented by components. A target
// only says what a drop would do; the board carries the drop out as a whole (and writes the profile once),
// asking the target to take the item itself only when the target answered Taken.

class DraggableObject;

/// What a drop on a target does.
enum class DropKind {
    /// The item flies back to its cell (also a drop on the item's own cell).
    Refused,
    /// Into this empty cell; the item's cell is left empty.
    Move,
    /// Onto an item of the same level: both go, one ball of the next level comes.
    Merge,
    /// Onto an item of another level: the two change cells.
    Swap,
    /// The target takes the item off the board itself (a sale).
    Taken,
};

class IDropInteractable {
public:
    virtual ~IDropInteractable() = default;
    /// What dropping `item` here would do, without doing anything.
    virtual DropKind Accepts(const DraggableObject& item) const = 0;
    /// Takes `item` off the board, after Accepts answered Taken; the board has freed its cell already.
    virtual void Take(DraggableObject& item) { (void)item; }
};
