/*
 * Plays a looping hand gesture until a launch marks the tutorial step as completed. Start
 * subscribes to the launcher and decides whether to show; Update then moves the hand through the
 * cycle, and OnLaunched saves the step and hides everything.
 */
#include "game/bonus/BonusAimHint.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/save/GameSaver.h"
#include "game/tutorial/HandPointer.h"

void BonusAimHint::Start() {
    if (BonusLevelManager* launcher = _config.launcher.Get())
        launcher->onBallCreated.Subscribe(this, &BonusAimHint::OnLaunched);
    Show(_config.launcher && !GameSaver::IsTutorialCompleted(TutorialType::BonusAim));
}

void BonusAimHint::OnDestroy() {
    if (BonusLevelManager* launcher = _config.launcher.Get())
        launcher->onBallCreated.Unsubscribe(this, &BonusAimHint::OnLaunched);
}

void BonusAimHint::OnLaunched(BallEntity&) {
    // Runs on every launch while subscribed, not just the first.
    GameSaver::CompleteTutorial(TutorialType::BonusAim);
    Show(false);
}

void BonusAimHint::Show(bool show) {
    _showing = show;
    _time = 0;
    if (HandPointer* hand = _config.hand.Get()) hand->GetObject().SetActive(show);
    if (engine::SceneObject* hint = _config.hint.Get()) hint->SetActive(show);
}

void BonusAimHint::Update() {
    HandPointer* hand = _config.hand.Get();
    BonusLevelManager* launcher = _config.launcher.Get();
    if (!_showing || !hand || !launcher || !launcher->GetConfig().spawnPoint) return;
    // While the player aims the hand steps aside, so it does not cover the ghost ball.
    const bool aiming = launcher->Ghost() != nullptr;
    // Only the hand is hidden while aiming; the hint stays. The return below comes before the
    // clock moves, so the gesture later continues where it stopped.
    hand->GetObject().SetActive(!aiming);
    if (aiming) return;

    const float cycle = _config.press + _config.slide + _config.hold + _config.rest;
    // Wraps at the cycle's length, 2 seconds with the defaults, and ignores the time scale.
    _time = std::fmod(_time + engine::Time::unscaledDeltaTime, cycle);
    const engine::Vec3 from = launcher->GetConfig().spawnPoint->Position();
    // With a right limit of 2 and a reach of 0.6, the hand ends 1.2 units right of the spawn
    // point.
    const engine::Vec3 to = from + engine::Vec3(launcher->GetConfig().minMaxX.y * _config.reach, 0, 0);
    float t = 0; // along the slide
    HandPointer::State pose = HandPointer::State::Pressing;
    if (_time < _config.press) {
        pose = _time < _config.press * 0.5f ? HandPointer::State::Pointing : HandPointer::State::Pressing;
    } else if (_time < _config.press + _config.slide) {
        const float s = (_time - _config.press) / _config.slide;
        // Eases in and out: a quarter of the way through the slide, t is about 0.16. A slide of
        // zero seconds does not reach this branch, so nothing is divided by zero.
        t = s * s * (3.0f - 2.0f * s);
    } else {
        t = 1;
        // With the defaults the hand lifts at 1.4 seconds and rests at the far end until the wrap.
        if (_time >= _config.press + _config.slide + _config.hold) pose = HandPointer::State::Up;
    }
    if (hand->CurrentState() != pose) hand->SetState(pose);
    hand->PointOnScreen(HandPointer::GetScreenPosition(from + (to - from) * t));
}
