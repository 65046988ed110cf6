/*
 * Keeps one zero-based ball level that the down and up buttons step within the catalogue's range
 * and the get button hands to the merge manager as a new ball. The label is redrawn after each
 * step.
 */
#include "game/cheats/AddBallPanel.h"

#include <algorithm>
#include <string>

#include "engine/di/Context.h"
#include "game/catalogues/BallsContainer.h"
#include "game/merge/MergeManager.h"
#include "game/save/ItemData.h"

void AddBallPanel::Inject(engine::Context& context) {
    _container = context.TryResolve<BallsContainer>();
    _mergeManager = context.TryResolve<MergeManager>();
}

void AddBallPanel::Start() {
    if (auto* b = _config.downLevelButton.Get()) b->onClick.Subscribe(*this, [this] { DownLevel(); });
    if (auto* b = _config.upLevelButton.Get()) b->onClick.Subscribe(*this, [this] { UpLevel(); });
    if (auto* b = _config.getButton.Get()) b->onClick.Subscribe(*this, [this] { GetBall(); });
    UpdateView();
}

void AddBallPanel::UpdateView() {
    if (_config.choosenLevel) _config.choosenLevel->SetText(std::to_string(_currLevel + 1));
}

void AddBallPanel::DownLevel() {
    _currLevel = std::max(0, _currLevel - 1);
    UpdateView();
}

void AddBallPanel::UpLevel() {
    // Without a catalogue the top is 0, so the level stays at 0. An empty catalogue gives a top of
    // -1, which the outer max below lifts back to 0.
    const int top = _container ? _container->BallsCount() - 1 : 0;
    _currLevel = std::max(0, std::min(top, _currLevel + 1));
    UpdateView();
}

void AddBallPanel::GetBall() {
    if (_mergeManager) _mergeManager->AddItemAtFirstFreeCell(ItemData(ItemType::Ball, _currLevel));
}
