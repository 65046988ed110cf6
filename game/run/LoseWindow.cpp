/*
 * Writes the lines of the card anew each time the window is enabled, from the run's totals and the
 * profile. Without a reward manager the broken and coin values read 0.
 */
#include "game/run/LoseWindow.h"

#include <string>
#include <vector>

#include "Gearbox/Utilities/TextFormatter.h"
#include "engine/di/Context.h"
#include "engine/ui/Text.h"
#include "game/run/LevelRewardManager.h"
#include "game/save/GameSaver.h"

void LoseWindow::Inject(engine::Context& context) {
    _rewardManager = context.TryResolve<LevelRewardManager>();
}

void LoseWindow::OnEnable() {
    const LevelRewardManager* rewards = _rewardManager.Get();
    // The order is what the formats rely on. The ball level is stored from zero, so 4 is shown as
    // 5.
    const std::vector<std::string> values{std::to_string(rewards ? rewards->BrokenCount() : 0),
                                          Gearbox::Utilities::TextFormatter::FormatNumber(
                                              static_cast<float>(rewards ? rewards->CoinsCount() : 0)),
                                          std::to_string(GameSaver::Save().BestBallLevel() + 1)};
    // Each format is given all three values, so a configured line may mix them; a line without a
    // text object is skipped.
    auto fill = [&values](const engine::Ref<engine::ui::Text>& text, const std::string& format) {
        if (engine::ui::Text* t = text.Get())
            t->SetText(Gearbox::Utilities::TextFormatter::Format(format, {values[0], values[1], values[2]}));
    };
    fill(_config.brokenText, _config.brokenFormat);
    fill(_config.coinsText, _config.coinsFormat);
    fill(_config.ballText, _config.ballFormat);
}
