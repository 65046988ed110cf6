#pragma once
// The item factory of the flat board: one interface template per item type, and only items that are
// UIDraggableObjects (anything else is logged and destroyed, so the flat board never holds a 3D item).

#include "Quillon/EnumedArray/EnumedArray.h"
#include "game/merge/DraggableFabric.h"
#include "game/save/ItemType.h"

class UIDraggableFabric : public DraggableFabric {
public:
    struct Config {
        /// Indexed by ItemType: the ball template, then the gift template.
        Quillon::EnumedArray::EnumedArray<const engine::Prefab*, ItemType> draggableTemplates{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    DraggableObject* CreateBall(const ItemData& data) override;
    const engine::Prefab* GetTemplate(ItemType type) const override;

private:
    Config _config;
};
