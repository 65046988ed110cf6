#pragma once
// The board items' animations (assets/config/MergeVisualizerConfig.json): how an item pops up in a cell,
// grows while dragged, flies to a cell and settles, and answers a click. Binds itself as the context's
// MergeVisualizerConfig.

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

    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;
    void InstallBindings(engine::Context& context) override;
};
