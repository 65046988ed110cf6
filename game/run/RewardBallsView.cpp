/*
 * Builds one preview stage per ball level under this object and hands out the stages that still
 * exist. Spawn appends to the list that Previews reads, so stages come back in spawn order.
 */
#include "game/run/RewardBallsView.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "game/previews/BallPreview.h"

void RewardBallsView::Spawn(const std::vector<int>& levels) {
    if (!_config.previewTemplate) {
        engine::Log::Error("RewardBallsView on '" + GetObject().Name() + "' has no preview template");
        return;
    }
    // Each spawn goes on from the end of the row, so stages never stand in one another's view.
    const std::size_t first = _previews.size();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto* preview =
            engine::Instantiator::Instantiate<BallPreview>(*_config.previewTemplate, &GetTransform());
        if (!preview) {
            engine::Log::Error("RewardBallsView: the preview template has no BallPreview");
            // Gives up on the remaining levels too, since they would use the same template.
            return;
        }
        // With a step of 3 and two stages spawned before, the next ones stand 6 and 9 units along
        // X.
        preview->GetTransform().SetPosition(GetTransform().Position() +
                                            engine::Vec3(_config.step * static_cast<float>(first + i), 0, 0));
        preview->CreateTexture(_config.size);
        preview->Spawn(levels[i]);
        _previews.emplace_back(preview);
    }
}

std::vector<BallPreview*> RewardBallsView::Previews() const {
    std::vector<BallPreview*> out;
    // Empty references are left out, so an index here need not match the index of the level that
    // was spawned.
    for (const auto& preview : _previews)
        if (preview) out.push_back(preview.Get());
    return out;
}
