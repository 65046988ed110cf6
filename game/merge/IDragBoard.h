#pragma once
// What a board item asks of its board while the player drags it: whether a drag may start, where it
// follows the pointer, and the release. Implemented by the board, so the item needs to know nothing else
// of it.

#include "engine/core/Math.h"

class DraggableObject;

class IDragBoard {
public:
    virtual ~IDragBoard() = default;
    /// False while another item is dragged or dragging is switched off; otherwise `obj` is the dragged item.
    virtual bool TryStartDragObject(DraggableObject& obj) = 0;
    /// Every frame of a drag, with the pointer's screen position.
    virtual void UpdatePosition(DraggableObject& obj, engine::Vec2 pointerPosition) = 0;
    /// The release of `item` at a screen position: resolves the drop there if `item` is the dragged item.
    virtual void EndDragObject(DraggableObject& item, engine::Vec2 releasePosition) = 0;
    virtual DraggableObject* DraggedObject() const = 0;
};
