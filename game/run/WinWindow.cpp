/*
 * Fills the window from services found in Inject. Each enable writes the coins and the bottle's
 * texture again, while ShowBalls spawns the stages and makes one picture for each only until
 * `_ballsShown` is set. Services and widgets may be absent, and the content that needs them is
 * then left out.
 */
#include "game/run/WinWindow.h"

#include "Gearbox/Utilities/TextFormatter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/menu/BallPreview.h"
#include "game/menu/BottlePreview.h"
#include "game/run/LevelRewardManager.h"
#include "game/run/RewardBallsView.h"

void WinWindow::Inject(engine::Context& context) {
    _rewardManager = context.TryResolve<LevelRewardManager>();
    _rewardBallsView = context.TryResolve<RewardBallsView>();
    _bottlePreview = context.TryResolve<BottlePreview>();
}

void WinWindow::OnEnable() {
    if (_config.coinsText && _rewardManager)
        _config.coinsText->SetText(Gearbox::Utilities::TextFormatter::FormatNumber(
            static_cast<float>(_rewardManager->CoinsCount())));
    if (!_ballsShown) ShowBalls();
    if (_bottlePreview && _config.bottleIcon) _config.bottleIcon->texture = _bottlePreview->RenderTexture();
}

void WinWindow::ShowBalls() {
    // Returns before the flag is set, so the next enable tries again if a service was missing.
    if (!_rewardBallsView || !_rewardManager) return;
    _ballsShown = true;
    _rewardBallsView->Spawn(_rewardManager->Balls());
    // The stages are spawned by now and the flag is set, so without a template or a parent this
    // window makes no ball pictures on later enables either.
    if (!_config.ballTemplate || !_config.parent) return;
    for (BallPreview* preview : _rewardBallsView->Previews()) {
        engine::SceneObject& picture =
            engine::Instantiator::Instantiate(*_config.ballTemplate, _config.parent.Get());
        if (auto* image = picture.GetComponent<engine::ui::RawImage>())
            image->texture = preview->RenderTexture();
    }
}
