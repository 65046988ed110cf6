/*
 * Decides when the bonus level is over and what follows. Start lists the destructible objects and
 * launches a routine that waits while IsGoing holds; OnBallCreated adds each launched ball to the
 * state it checks. After a delay the routine completes the level and then opens the win window or
 * loads the game.
 */
#include "game/bonus/EndBonusLevelHandler.h"

#include <algorithm>

#include "Gearbox/UserInterfaceManager/IWindowsManager.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "engine/di/Context.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/run/BallEntity.h"
#include "game/run/DestructibleObject.h"
#include "game/save/GameSaver.h"

// With objects standing and no launches left, a ball still rolling keeps the level going, and its
// end finishes it. Once nothing stands, remaining launches and balls no longer matter.
bool EndBonusLevelHandler::IsGoing(bool anyObjectStanding, bool hasAttempts, bool anyBallAlive) {
    return anyObjectStanding && (hasAttempts || anyBallAlive);
}

bool EndBonusLevelHandler::IsGoing() const {
    // A destroyed object or ball reads as none: it counts as broken, or as ended.
    const bool standing = std::any_of(_objects.begin(), _objects.end(),
                                      [](const auto& object) { return object && !object->IsDestructed(); });
    const bool rolling =
        std::any_of(_balls.begin(), _balls.end(), [](const auto& ball) { return ball && !ball->IsDead(); });
    const bool attempts = _bonusLevelManager && _bonusLevelManager->HasAttempts();
    return IsGoing(standing, attempts, rolling);
}

void EndBonusLevelHandler::Inject(engine::Context& context) {
    _windowsManager = context.TryResolve<Gearbox::UserInterfaceManager::IWindowsManager>();
    _bonusLevelManager = context.TryResolve<BonusLevelManager>();
    _levels = context.TryResolve<LevelsContainer>();
}

void EndBonusLevelHandler::Start() {
    if (!_bonusLevelManager) {
        engine::Log::Error("EndBonusLevelHandler: no BonusLevelManager is bound; the level cannot end");
        return;
    }
    _bonusLevelManager->onBallCreated.Subscribe(this, &EndBonusLevelHandler::OnBallCreated);
    // The list is taken once, so objects created later are not watched. With none in the scene the
    // level ends after the delay alone.
    for (DestructibleObject* object : engine::FindObjectsOfType<DestructibleObject>())
        _objects.emplace_back(*object);
    StartRoutine(WatchForEnd());
}

void EndBonusLevelHandler::OnDestroy() {
    if (_bonusLevelManager)
        _bonusLevelManager->onBallCreated.Unsubscribe(this, &EndBonusLevelHandler::OnBallCreated);
}

void EndBonusLevelHandler::OnBallCreated(BallEntity& ball) {
    // The last launch announces its ball within the same OnUp call that uses up the attempt, so
    // the ball is already listed when that call returns.
    _balls.emplace_back(ball);
}

engine::Routine EndBonusLevelHandler::WatchForEnd() {
    co_await engine::WaitWhile([this] { return IsGoing(); });
    co_await engine::Wait(_config.delay);
    // Completion comes before the choice of what follows, so it takes effect even when there is
    // neither a window nor a catalogue.
    GameSaver::CompleteBonusLevel();
    _completed = true;
    if (_windowsManager && _config.winWindow)
        _windowsManager->OpenWindow(_config.winWindow, true);
    else if (_levels)
        _levels->LoadGame();
    else
        engine::Log::Error("EndBonusLevelHandler: no win window and no level catalogue; the level is "
                           "completed but nothing follows it");
}
