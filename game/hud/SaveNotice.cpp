#include "game/hud/SaveNotice.h"

#include <algorithm>

#include "engine/assets/AssetReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/save/GameSaver.h"

void SaveNotice::Config::Read(engine::AssetReader& r) {
    r.Field("_failedText", failedText);
    r.Field("_recoveredText", recoveredText);
    r.Field("_failedColor", failedColor);
    r.Field("_recoveredColor", recoveredColor);
    r.Field("_showSeconds", showSeconds);
    r.Field("_fadeSeconds", fadeSeconds);
}

void SaveNotice::OnEnable() {
    GameSaver::onWriteFailed.Subscribe(this, &SaveNotice::OnWriteFailed);
    GameSaver::onWritesRecovered.Subscribe(this, &SaveNotice::OnWritesRecovered);
    // Writes may have failed or recovered while it was not listening.
    FollowStore();
}

void SaveNotice::OnDisable() {
    GameSaver::onWriteFailed.Unsubscribe(this, &SaveNotice::OnWriteFailed);
    GameSaver::onWritesRecovered.Unsubscribe(this, &SaveNotice::OnWritesRecovered);
    // Its routine ends with it: the panel must not stay half faded.
    Hide();
}

void SaveNotice::OnWriteFailed(const std::string&) {
    FollowStore();
}

void SaveNotice::OnWritesRecovered() {
    FollowStore();
}

void SaveNotice::FollowStore() {
    // The store raises a failure for each file that starts failing; the player hears of it once.
    const bool failing = GameSaver::IsFailing();
    if (failing == _toldFailing) return;
    _toldFailing = failing;
    Show(failing);
}

void SaveNotice::Show(bool failed) {
    if (_config.text) _config.text->SetText(failed ? _config.failedText : _config.recoveredText);
    if (_config.back) _config.back->SetColor(failed ? _config.failedColor : _config.recoveredColor);
    if (_config.icon) _config.icon->sprite = failed ? _config.failedIcon : _config.recoveredIcon;
    // A newer notice takes the panel over for its whole time.
    if (_showing.IsRunning()) StopRoutine(_showing);
    _showing = StartRoutine(Present(engine::Time::unscaledTime));
}

engine::Routine SaveNotice::Present(double shownAt) {
    if (_config.panel) {
        _config.panel->alpha = 0.0f;
        _config.panel->GetObject().SetActive(true);
    }
    const float fade = std::max(_config.fadeSeconds, 1e-6f);
    for (float age = 0.0f; age < _config.showSeconds;
         age = static_cast<float>(engine::Time::unscaledTime - shownAt)) {
        if (_config.panel)
            _config.panel->alpha = std::clamp(std::min(age, _config.showSeconds - age) / fade, 0.0f, 1.0f);
        co_await engine::NextFrame();
    }
    _showing.Reset();
    Hide();
}

void SaveNotice::Hide() {
    if (_showing.IsRunning()) StopRoutine(_showing);
    if (_config.panel) _config.panel->GetObject().SetActive(false);
}
