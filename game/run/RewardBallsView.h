#pragma once
// The pictures of the reward balls a run won, for the win window: one ball preview stage per reward, in
// a row along X from this object (far from the track, so each stage's camera sees only its own ball), each
// rendering its ball into a texture of its own.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/previews/PreviewTexture.h"

namespace engine {
class Prefab;
}
class BallPreview;

class RewardBallsView : public engine::Component {
public:
    struct Config {
        /// A BallPreview template.
        const engine::Prefab* previewTemplate = nullptr;
        PreviewTexture::Size size{64, 64};
        /// Distance along X between two stages.
        float step = 3.0f;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// One stage more per level, after those spawned before.
    void Spawn(const std::vector<int>& levels);
    std::vector<BallPreview*> Previews() const;

private:
    Config _config;
    std::vector<engine::Ref<BallPreview>> _previews;
};
