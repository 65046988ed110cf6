#pragma once
// What a dragged board item can be dropped on: a cell, the sell area. Implemented by components.

class DraggableObject;

class IDropInteractable {
public:
    virtual ~IDropInteractable() = default;
    /// True when the drop was handled (the item now belongs somewhere, or is gone); false sends the item
    /// back to its cell.
    virtual bool TryInteract(DraggableObject& item) = 0;
};
