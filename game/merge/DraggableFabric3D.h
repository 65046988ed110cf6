#pragma once
// The item factory of the 3D board: one item template per item type, and each ball dressed with the model
// of its level from the ball catalogue. The ball template must carry a DraggableObject3D (the level's model
// goes under its model parent).

#include "game/merge/DraggableFabric.h"

class DraggableFabric3D : public DraggableFabric {
protected:
    /// The base creation, then the model and scale the catalogue gives for the level (a level past the
    /// catalogue's end takes the last entry). A template without a DraggableObject3D gives no ball.
    DraggableObject* CreateBall(const ItemData& data) override;
};
