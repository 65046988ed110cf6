/*
 * Shows the bonus level's launch counts as text and fills the icon beside it. The counts are not
 * stored here: Show asks the manager again at the start and after each created ball. Without a
 * manager the text is left as it was, while a missing ball preview costs only the icon.
 */
#include "game/bonus/BallsCountViewOnBonusLevel.h"

#include "engine/core/Log.h"
#include "engine/di/Context.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/previews/BallPreview.h"

std::string BallsCountViewOnBonusLevel::Format(const std::string& format, int left, int total) {
    std::string out;
    // One pass over the format, so inserted digits are not scanned again and other braces are
    // copied as they stand. With 3 and 5, "{0}/{1}" becomes "3/5".
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 3, "{0}") == 0) {
            out += std::to_string(left);
            // Skips two characters; the loop's own step skips the third.
            i += 2;
        } else if (format.compare(i, 3, "{1}") == 0) {
            out += std::to_string(total);
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

void BallsCountViewOnBonusLevel::Inject(engine::Context& context) {
    _manager = context.TryResolve<BonusLevelManager>();
    _ballPreview = context.TryResolve<BallPreview>();
}

void BallsCountViewOnBonusLevel::Start() {
    if (engine::ui::RawImage* icon = _config.icon.Get()) {
        if (_ballPreview)
            icon->texture = _ballPreview->GetRenderTextureSafe();
        else
            engine::Log::Error("BallsCountViewOnBonusLevel: no BallPreview is bound; the icon stays empty");
    }
    if (!_manager) {
        engine::Log::Error("BallsCountViewOnBonusLevel: no BonusLevelManager is bound; nothing to count");
        return;
    }
    _manager->onBallCreated.Subscribe(this, &BallsCountViewOnBonusLevel::OnBallCreated);
    // The event comes only with a new ball, so the first text is drawn here.
    Show();
}

void BallsCountViewOnBonusLevel::OnDestroy() {
    if (_manager) _manager->onBallCreated.Unsubscribe(this, &BallsCountViewOnBonusLevel::OnBallCreated);
}

void BallsCountViewOnBonusLevel::OnBallCreated(BallEntity&) {
    Show();
}

void BallsCountViewOnBonusLevel::Show() {
    if (_text && _manager)
        _text->SetText(Format(_config.format, _manager->AttemptsLeft(), _manager->TotalAttempts()));
}
