#pragma once
// The content of the win windows (with and without a newly met bottle): the coins this run earned, counted
// up from 0 once the card stands, a picture of each reward ball and, in the window with the bottle, the
// bottle's picture. The pictures are made the first time the window shows; showing it again only counts the
// coins again, so its rows of balls and their preview stages never double.

#include <string>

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
        /// {0} is the amount shown.
        std::string coinsFormat = "+{0}";
        /// Seconds of real time after the window opens, and of the count itself.
        float countUpDelay = 0.0f;
        float countUpDuration = 0.0f;
        engine::Ref<engine::ui::RawImage> bottleIcon{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The amount the coins line shows now.
    int ShownCoins() const { return _shownCoins; }

protected:
    void Inject(engine::Context& context) override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowBalls();
    void ShowCoins(int amount);

    Config _config;
    engine::Ref<LevelRewardManager> _rewardManager;
    engine::Ref<RewardBallsView> _rewardBallsView;
    engine::Ref<BottlePreview> _bottlePreview;
    bool _ballsShown = false;
    /// Real seconds since the window opened.
    float _shownFor = 0.0f;
    int _shownCoins = -1;
};
