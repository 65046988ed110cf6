/*
 * Counts the run's coins up and turns the stages of RewardBallsView into pictures. OnEnable
 * restarts the count and makes the pictures if that is still to be done; Update then moves the
 * amount on until it equals the total. The objects resolved in Inject are checked before use, so a
 * scene without one of them just lacks that part of the card.
 */
#include "game/run/WinWindow.h"

#include "Gearbox/Utilities/TextFormatter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/previews/BallPreview.h"
#include "game/previews/BottlePreview.h"
#include "game/run/LevelRewardManager.h"
#include "game/run/RewardBallsView.h"

void WinWindow::Inject(engine::Context& context) {
    _rewardManager = context.TryResolve<LevelRewardManager>();
    _rewardBallsView = context.TryResolve<RewardBallsView>();
    _bottlePreview = context.TryResolve<BottlePreview>();
}

void WinWindow::OnEnable() {
    _shownFor = 0.0f;
    // No real amount is -1, so ShowCoins(0) passes its equality check and the text is written even
    // if it last showed 0.
    _shownCoins = -1;
    ShowCoins(0);
    if (!_ballsShown) ShowBalls();
    if (_bottlePreview && _config.bottleIcon) _config.bottleIcon->texture = _bottlePreview->RenderTexture();
}

void WinWindow::ShowBalls() {
    if (!_rewardBallsView || !_rewardManager) return;
    // Set only past the check above: without a view or manager the next enabling tries again,
    // while a missing picture template or parent does not lead to a second spawn.
    _ballsShown = true;
    _rewardBallsView->Spawn(_rewardManager->Balls());
    if (!_config.ballTemplate || !_config.parent) return;
    for (BallPreview* preview : _rewardBallsView->Previews()) {
        engine::SceneObject& picture =
            engine::Instantiator::Instantiate(*_config.ballTemplate, _config.parent.Get());
        if (auto* image = picture.GetComponent<engine::ui::RawImage>())
            image->texture = preview->RenderTexture();
    }
}

void WinWindow::Update() {
    const int total = _rewardManager ? _rewardManager->CoinsCount() : 0;
    if (_shownCoins == total) return;
    _shownFor += engine::Time::unscaledDeltaTime;
    // With a delay of 0.5 and a duration of 2, 1.5 seconds after opening give t = 0.5, eased to
    // 0.75, so 75 of 100 coins. During the delay the quotient is negative and clamps to 0. A
    // duration of 0 skips the delay as well.
    const float t = _config.countUpDuration > 0
                        ? engine::math::Clamp01((_shownFor - _config.countUpDelay) / _config.countUpDuration)
                        : 1.0f;
    // Fast at first, slowing into the total.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    // The end takes the integer total itself, because a float cannot hold every large int exactly.
    ShowCoins(t >= 1.0f ? total : static_cast<int>(static_cast<float>(total) * eased));
}

void WinWindow::ShowCoins(int amount) {
    if (amount == _shownCoins) return;
    _shownCoins = amount;
    if (engine::ui::Text* text = _config.coinsText.Get())
        text->SetText(Gearbox::Utilities::TextFormatter::Format(
            _config.coinsFormat,
            {Gearbox::Utilities::TextFormatter::FormatNumber(static_cast<float>(amount))}));
}
