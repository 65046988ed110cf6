#pragma once
// One ball level of the ball catalogue (assets/config/<name>.json, listed by BallsContainer): the templates
// built for the level on the run and on the board, and how many balls of it the shop sells before it moves
// on. VisualScale must be above 0 and BuyCount at least 1.

#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"

class BallConfig : public engine::ConfigAsset {
public:
    /// The ball entity built for this level on the run.
    const engine::PrefabRef& Template() const { return _template; }
    /// The model shown on the board and in previews.
    const engine::PrefabRef& VisualTemplate() const { return _visualTemplate; }
    float VisualScale() const { return _visualScale; }
    /// Balls of this level the shop sells before it sells the next level.
    int BuyCount() const { return _buyCount; }

    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;

private:
    engine::PrefabRef _template;
    engine::PrefabRef _visualTemplate;
    float _visualScale = 1;
    int _buyCount = 10;
};
