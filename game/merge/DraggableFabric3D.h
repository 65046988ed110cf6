#pragma once
// The item factory of the 3D board: one item template per item type, and each ball dressed with the model
// of its level from the ball catalogue.

#include "Quillon/EnumedArray/EnumedArray.h"
#include "game/merge/DraggableFabric.h"

class DraggableFabric3D : public DraggableFabric {
public:
    struct Config {
        /// The ball template must carry a DraggableObject3D (the level's model goes under its model parent).
        Quillon::EnumedArray::EnumedArray<const engine::Prefab*, ItemType> draggableTemplates{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    /// The base creation, then the model and scale the catalogue gives for the level (a level past the
    /// catalogue's end takes the last entry). A template without a DraggableObject3D gives no ball.
    DraggableObject* CreateBall(const ItemData& data) override;
    const engine::Prefab* GetTemplate(ItemType type) const override;

private:
    Config _config;
};
