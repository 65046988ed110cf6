#pragma once
// The content of the win windows (with and without a newly met bottle): the coins this run earned, a
// picture of each reward ball and, in the window with the bottle, the bottle's picture. The pictures are
// made the first time the window shows; showing it again only brings the coins up to date, so its rows of
// balls and their preview stages never double.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Prefab;
class Transform;
namespace ui {
class RawImage;
class Text;
} // namespace ui
} // namespace engine
class BottlePreview;
class LevelRewardManager;
class RewardBallsView;

class WinWindow : public engine::Component {
public:
    struct Config {
        /// Where the ball pictures go, and the template of one (a RawImage on its root).
        engine::Ref<engine::Transform> parent{};
        const engine::Prefab* ballTemplate = nullptr;
        engine::Ref<engine::ui::Text> coinsText{};
        engine::Ref<engine::ui::RawImage> bottleIcon{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void OnEnable() override;

private:
    void ShowBalls();

    Config _config;
    engine::Ref<LevelRewardManager> _rewardManager;
    engine::Ref<RewardBallsView> _rewardBallsView;
    engine::Ref<BottlePreview> _bottlePreview;
    bool _ballsShown = false;
};
