#pragma once
// One bottle level of the bottle catalogue (assets/config/<name>.json, listed by DestructibleObjectsConfig):
// the breakable templates to choose from, with weights, and the model shown in previews.

#include <vector>

#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"
#include "game/catalogues/BottleAndWeightPair.h"

class BottleConfig : public engine::ConfigAsset {
public:
    const engine::PrefabRef& Model() const { return _model; }
    float ModelScale() const { return _modelScale; }
    const std::vector<BottleAndWeightPair>& Bottles() const { return _bottles; }

    /// Sum of the rounded-up positive weights: the size of the draw.
    int TotalWeight() const;
    /// The template drawn by `lot`, a number from 0 up to TotalWeight() (exclusive): each entry owns as many
    /// consecutive lots as its rounded-up weight, in list order.
    const engine::PrefabRef& BottleForLot(int lot) const;

    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;

private:
    engine::PrefabRef _model;
    float _modelScale = 1;
    std::vector<BottleAndWeightPair> _bottles;
};
