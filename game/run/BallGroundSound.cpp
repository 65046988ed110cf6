/*
 * Turns ground changes into play, pause and resume on the audio source, while the sound setting
 * acts on the volume alone. OnCreate hooks up all three events, and the level's end sets a flag
 * that blocks later ground changes.
 */
#include "game/run/BallGroundSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "game/run/BallGroundChecker.h"
#include "game/run/EndLevelHandler.h"
#include "game/services/sounds/SoundsManager.h"

void BallGroundSound::Inject(engine::Context& context) {
    _soundsManager = context.TryResolve<SoundsManager>();
}

void BallGroundSound::OnCreate() {
    _groundChecker = GetComponent<BallGroundChecker>();
    _source = GetComponent<engine::AudioSource>();
    if (!_groundChecker || !_source) {
        engine::Log::Error("BallGroundSound on '" + GetObject().Name() +
                           "' needs an AudioSource and a BallGroundChecker on its object");
        // Nothing is subscribed on this path, so the component stays idle.
        return;
    }
    // The source's volume is kept before the setting is applied, since that may set it to 0 and
    // the original is needed to restore it.
    _volume = _source->Volume();
    ApplySoundSetting();
    if (_soundsManager) _soundsManager->onSoundsChanged.Subscribe(this, &BallGroundSound::ApplySoundSetting);
    _groundChecker->onGroundChanged.Subscribe(this, &BallGroundSound::OnGroundChanged);
    EndLevelHandler::onLevelEnded.Subscribe(this, &BallGroundSound::OnLevelEnded);
}

void BallGroundSound::OnDestroy() {
    if (_soundsManager)
        _soundsManager->onSoundsChanged.Unsubscribe(this, &BallGroundSound::ApplySoundSetting);
    if (_groundChecker) _groundChecker->onGroundChanged.Unsubscribe(this, &BallGroundSound::OnGroundChanged);
    EndLevelHandler::onLevelEnded.Unsubscribe(this, &BallGroundSound::OnLevelEnded);
}

void BallGroundSound::ApplySoundSetting() {
    if (!_source) return;
    // Without a sounds manager, sounds count as on.
    const bool on = !_soundsManager || _soundsManager->SoundsOn();
    _source->SetVolume(on ? _volume : 0.0f);
}

void BallGroundSound::OnGroundChanged(bool onGround) {
    if (!_source || _stopped) return;
    if (!onGround)
        _source->Pause();
    else if (_source->IsPaused())
        _source->UnPause();
    else
        _source->Play();
}

void BallGroundSound::OnLevelEnded() {
    _stopped = true;
    if (_groundChecker) _groundChecker->onGroundChanged.Unsubscribe(this, &BallGroundSound::OnGroundChanged);
    if (_source) _source->Stop();
}
