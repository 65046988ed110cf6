/*
 * Reads the settings of the seven board animations, checks each one after loading and binds this
 * object itself into the context.
 */
#include "game/merge/MergeVisualizerConfig.h"

#include "engine/di/Context.h"

void MergeVisualizerConfig::Read(engine::AssetReader& r) {
    r.Field("SpawnSettings", SpawnSettings);
    r.Field("StartDragScaleSettings", StartDragScaleSettings);
    r.Field("EndDragScaleSettings", EndDragScaleSettings);
    r.Field("EndMoveSettings", EndMoveSettings);
    r.Field("ClickSettings", ClickSettings);
    r.Field("MoveToCellSettings", MoveToCellSettings);
    r.Field("MergeSettings", MergeSettings);
}

// Each key repeats the name its record has in Read, so that a problem found by Check points to the
// right field; renaming one means changing it in both methods.
void MergeVisualizerConfig::OnLoaded(engine::AssetReader& r) {
    SpawnSettings.Check(r, "SpawnSettings");
    StartDragScaleSettings.Check(r, "StartDragScaleSettings");
    EndDragScaleSettings.Check(r, "EndDragScaleSettings");
    EndMoveSettings.Check(r, "EndMoveSettings");
    ClickSettings.Check(r, "ClickSettings");
    MoveToCellSettings.Check(r, "MoveToCellSettings");
    MergeSettings.Check(r, "MergeSettings");
}

void MergeVisualizerConfig::InstallBindings(engine::Context& context) {
    context.Bind<MergeVisualizerConfig>(*this);
}
