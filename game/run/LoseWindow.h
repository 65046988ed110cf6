#pragma once
// The content of the card a lost level shows: what the run reached (the bottles it broke, the coins they
// paid, the best ball on the board), each line one format. The card's button plays the level again with
// the same saved lines.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}
class LevelRewardManager;

class LoseWindow : public engine::Component {
public:
    struct Config {
        engine::Ref<engine::ui::Text> brokenText{};
        engine::Ref<engine::ui::Text> coinsText{};
        engine::Ref<engine::ui::Text> ballText{};
        /// Each takes {0} bottles broken, {1} coins earned and {2} the best ball (one-based).
        std::string brokenFormat = "Bottles broken: {0}";
        std::string coinsFormat = "Earned: {1}";
        std::string ballFormat = "Best ball: {2}";
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void OnEnable() override;

private:
    Config _config;
    engine::Ref<LevelRewardManager> _rewardManager;
};
