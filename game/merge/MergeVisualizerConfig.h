#pragma once
// The board items' animations (assets/config/MergeVisualizerConfig.json): how an item pops up in a cell,
// grows while dragged, flies to a cell and settles, answers a click, and punches out of a merge. Binds itself
// as the context's MergeVisualizerConfig.

#include "engine/assets/ConfigAsset.h"
#include "engine/di/Installer.h"
#include "game/merge/PunchTweenSettings.h"

class MergeVisualizerConfig : public engine::ConfigAsset, public engine::Installer {
public:
    PunchTweenSettings SpawnSettings;
    ScaleTweenSettings StartDragScaleSettings;
    ScaleTweenSettings EndDragScaleSettings;
    PunchTweenSettings EndMoveSettings;
    PunchTweenSettings ClickSettings;
    TweenSettings MoveToCellSettings;
    /// The ball a merge made: a bigger punch than a plain arrival, so the merge lands.
    PunchTweenSettings MergeSettings{{{engine::tween::Ease::OutSine, 0.4f}, 0.45f}, 8, 0.7f};

    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;
    void InstallBindings(engine::Context& context) override;
};
