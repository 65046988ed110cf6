/*
 * Looks up the board, the balls and the windows in Inject, then uses the same board test for the
 * grey look on each update and for the press. Without a merge manager the board counts as empty,
 * so the button stays grey and starts nothing.
 */
#include "game/run/UIStartButton.h"

#include "Gearbox/UserInterfaceManager/IWindowsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "engine/ui/Grayscale.h"
#include "game/merge/MergeManager.h"
#include "game/run/BallsManager.h"

void UIStartButton::Inject(engine::Context& context) {
    _windowsManager = context.TryResolve<Gearbox::UserInterfaceManager::IWindowsManager>();
    _spawner = context.TryResolve<BallsManager>();
    _mergeManager = context.TryResolve<MergeManager>();
}

void UIStartButton::OnCreate() {
    AbstractButton::OnCreate();
    _effect = GetComponent<engine::ui::Grayscale>();
}

bool UIStartButton::BoardHoldsABall() const {
    return _mergeManager && !_mergeManager->OccupiedWithBallAndActiveCells().empty();
}

void UIStartButton::Update() {
    if (_effect) _effect->SetAmount(BoardHoldsABall() ? 0.0f : 1.0f);
}

void UIStartButton::OnButtonClick() {
    // The press tests the board itself instead of relying on the grey look, and IsStarted keeps a
    // second press from starting the run again.
    if (!BoardHoldsABall() || !_spawner || _spawner->IsStarted()) return;
    _spawner->StartGame();
    if (_windowsManager && _config.gameWindow) _windowsManager->OpenWindow(_config.gameWindow, true);
}
