#pragma once
// The item factory of the flat board: one interface template per item type, and only items that are
// UIDraggableObjects (anything else is logged and destroyed, so the flat board never holds a 3D item).

#include "game/merge/DraggableFabric.h"

class UIDraggableFabric : public DraggableFabric {
protected:
    DraggableObject* CreateBall(const ItemData& data) override;
};
