/*
 * Turns a click on a gift item into a ball on the board. It listens to the click event of the
 * DraggableObject on the same object, works out the ball's level from progress at that moment, and
 * has the board swap the record. Sound is optional, but without a board or item the click does
 * nothing.
 */
#include "game/merge/Gift.h"

#include <algorithm>

#include "engine/di/Context.h"
#include "game/catalogues/BallsContainer.h"
#include "game/catalogues/CatalogueFormula.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager.h"
#include "game/save/GameSaver.h"
#include "game/services/haptics/HapticsManager.h"
#include "game/services/sounds/SoundsManager.h"

void Gift::Inject(engine::Context& context) {
    // Required, unlike the two below: BallLevel uses it without a null check.
    _ballsContainer = &context.Resolve<BallsContainer>();
    _mergeManager = context.TryResolve<MergeManager>();
    _soundsManager = context.TryResolve<SoundsManager>();
}

void Gift::OnCreate() {
    _object = GetComponent<DraggableObject>();
    if (_object) _object->onClicked.Subscribe(this, &Gift::OnClicked);
}

void Gift::OnDestroy() {
    if (_object) _object->onClicked.Unsubscribe(this, &Gift::OnClicked);
}

int Gift::BallLevel() const {
    int level = 0;
    // A formula that cannot be evaluated gives 0 (and says why once it loads): a level-0 ball.
    CatalogueFormula::TryCalculate(_config.ballLevelByCurrentLevel, level,
                                   GameSaver::Save().LevelProgress.LevelNumber());
    // With 10 balls a result of 12 becomes 9 and -2 becomes 0. The inner max keeps the upper bound
    // at 0 for an empty catalogue, since clamp needs its bounds in order.
    return std::clamp(level, 0, std::max(0, _ballsContainer->BallsCount() - 1));
}

void Gift::OnClicked() {
    MergeManager* board = _mergeManager.Get();
    DraggableObject* self = _object.Get();
    if (!board || !self) return;
    // Raised before the replacement because listeners such as GiftBurst read the gift's transform
    // during this call.
    onOpened.Invoke(*self);
    board->ReplaceItem(*self, ItemData(ItemType::Ball, BallLevel()));
    if (SoundsManager* sounds = _soundsManager.Get()) sounds->PlayOneShot(SoundPlace::GiftOpen);
    HapticsManager::DoHaptic(_config.hapticType);
}
