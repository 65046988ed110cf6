/*
 * Builds the menu's row of level bottles once, on creation, and ties the Play button to the cork
 * of the current one. SpawnBottles works out which levels to show and the status of each;
 * SpawnBottle makes one bottle with the dots after it and remembers the chosen one.
 */
#include "game/menu/MenuWindow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/save/GameSaver.h"

void MenuWindow::Inject(engine::Context& context) {
    _levels = context.TryResolve<LevelsContainer>();
}

void MenuWindow::OnCreate() {
    SpawnBottles();
    // Read only after the row is built, since spawning is what sets it; it stays empty when no
    // bottle could be made.
    UIMenuBottle* chosen = _chosenBottle.Get();
    if (PlayButton* play = _config.playButton.Get(); play && chosen)
        play->onClicked.Subscribe(chosen, &UIMenuBottle::AnimateCork);
}

void MenuWindow::OnDestroy() {
    UIMenuBottle* chosen = _chosenBottle.Get();
    if (PlayButton* play = _config.playButton.Get(); play && chosen)
        play->onClicked.Unsubscribe(chosen, &UIMenuBottle::AnimateCork);
}

void MenuWindow::SpawnBottles() {
    // The saved index counts from zero and levels from one: index 6 means level 7 is next.
    const int current = GameSaver::Save().LevelProgress.Index + 1;
    // The current level sits mid-row unless that would start below level 1. With five bottles,
    // level 7 gives 5 to 9, while level 2 would start at 0 and is held to 1 to 5.
    const int first = std::max(1, current - _config.bottlesCount / 2);
    const int last = first + _config.bottlesCount - 1;
    for (int level = first; level <= last; ++level) {
        const UIMenuBottleStatus status = level == current  ? UIMenuBottleStatus::Chosen
                                          : level < current ? UIMenuBottleStatus::Completed
                                                            : UIMenuBottleStatus::Closed;
        SpawnBottle(level, level == last, status);
    }
}

void MenuWindow::SpawnBottle(int level, bool isLast, UIMenuBottleStatus status) {
    engine::Transform* parent = _config.parent ? _config.parent.Get() : &GetTransform();
    if (!_config.bottleTemplate) {
        engine::Log::Error("MenuWindow on '" + GetObject().Name() +
                           "': no bottle template, the row stays empty");
        return;
    }
    auto* bottle = engine::Instantiator::Instantiate<UIMenuBottle>(*_config.bottleTemplate, parent);
    if (!bottle) {
        engine::Log::Error("MenuWindow: the template " + _config.bottleTemplate->Name() +
                           " has no UIMenuBottle");
        return;
    }
    // The catalogue is asked by zero-based index, hence level - 1; without a catalogue no bottle
    // is marked as bonus.
    bottle->Init(status, level, _levels && _levels->IsLevelBonus(level - 1));
    bottle->GetObject().SetName(std::to_string(level));
    if (status == UIMenuBottleStatus::Chosen) _chosenBottle = bottle;
    // Dots are created right after their bottle, so creation order alone places them between
    // neighbours; the last bottle gets none.
    if (isLast || !_config.dotTemplate) return;
    for (int i = 0; i < _config.dotsCount; ++i)
        engine::Instantiator::Instantiate(*_config.dotTemplate, parent);
}
