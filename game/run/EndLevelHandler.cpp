/*
 * Waits in a routine for the run's balls to be gone, then settles the level as a win or a loss.
 * The chest event only sets a flag during the run, and that flag is read once, at the very end.
 * Without a balls manager at Start the routine is never started.
 */
#include "game/run/EndLevelHandler.h"

#include "Gearbox/UserInterfaceManager/IWindowsManager.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Context.h"
#include "game/run/BallsManager.h"
#include "game/run/Chest.h"
#include "game/run/LevelRewardManager.h"
#include "game/save/AnalyticsEventSender.h"
#include "game/save/GameSaver.h"
#include "game/services/sounds/SoundsManager.h"

void EndLevelHandler::Inject(engine::Context& context) {
    _windowsManager = context.TryResolve<Gearbox::UserInterfaceManager::IWindowsManager>();
    _spawner = context.TryResolve<BallsManager>();
    _rewardManager = context.TryResolve<LevelRewardManager>();
    _soundsManager = context.TryResolve<SoundsManager>();
}

void EndLevelHandler::Start() {
    Chest::onOpened.Subscribe(this, &EndLevelHandler::OnChestOpened);
    if (!_spawner) return;
    _spawner->OnBallsSpawned(*this, [this] {
        // One end per run, however often the balls are reported spawned.
        if (_waiting) return;
        _waiting = true;
        StartRoutine(WaitForEnd());
    });
}

void EndLevelHandler::OnDestroy() {
    // The event is static and outlives this component, so the subscription made in Start has to be
    // taken back.
    Chest::onOpened.Unsubscribe(this, &EndLevelHandler::OnChestOpened);
}

engine::Routine EndLevelHandler::WaitForEnd() {
    // Also passes when the balls manager itself is gone, so the routine does not wait forever on
    // an empty reference.
    co_await engine::WaitUntil([this] { return !_spawner || _spawner->Balls().empty(); });
    co_await engine::Wait(_config.delay);
    // Set before the event so that its listeners already see IsEnded() as true. The outcome is
    // chosen after the delay, so a chest opened during the pause still counts as a win.
    _ended = true;
    onLevelEnded.Invoke();
    if (_isWin)
        Win();
    else
        Lose();
}

void EndLevelHandler::Win() {
    if (SoundsManager* sounds = _soundsManager.Get()) sounds->PlayOneShot(SoundPlace::LevelWon);
    GameSaver::CompleteLevel();
    int bottleLevel = -1;
    // Only the returned bool chooses the window; the level written to bottleLevel is not used
    // here.
    const bool newBottle = _rewardManager && _rewardManager->TryGetNewBottleLevel(bottleLevel);
    if (_windowsManager)
        _windowsManager->OpenWindow(newBottle ? _config.winWindowWithBottle : _config.winWindow, true);
}

void EndLevelHandler::Lose() {
    if (SoundsManager* sounds = _soundsManager.Get()) sounds->PlayOneShot(SoundPlace::LevelLost);
    // The saved index counts from zero and the report from one: index 0 is sent as level 1.
    AnalyticsEventSender::SendLevelFailed(GameSaver::Save().LevelProgress.Index + 1);
    if (_windowsManager && _config.loseWindow)
        _windowsManager->OpenWindow(_config.loseWindow, true);
    else
        engine::SceneManager::LoadScene(engine::SceneManager::ActiveBuildIndex());
}
