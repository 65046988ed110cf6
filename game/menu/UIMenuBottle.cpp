/*
 * Shows one level in the menu row as completed, chosen or closed. Init fills in the number and
 * bonus mark, then hands over to the method for the status, which records it and has Show switch
 * the pictures and size. References that are not set are skipped.
 */
#include "game/menu/UIMenuBottle.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

void UIMenuBottle::Init(UIMenuBottleStatus status, int level, bool bonus) {
    _level = level;
    _bonus = bonus;
    if (engine::SceneObject* mark = _config.bonusMark.Get()) mark->SetActive(bonus);
    if (engine::ui::Text* label = _config.level.Get()) label->SetText(std::to_string(level));
    switch (status) {
    case UIMenuBottleStatus::Completed:
        DoCompleted();
        break;
    case UIMenuBottleStatus::Chosen:
        DoChosen();
        break;
    case UIMenuBottleStatus::Closed:
        DoClosed();
        break;
    }
}

// A finished level shows the plain bottle with neither cork.
void UIMenuBottle::DoCompleted() {
    _status = UIMenuBottleStatus::Completed;
    Show(false, false, false, _config.smallSize);
}

void UIMenuBottle::DoChosen() {
    _status = UIMenuBottleStatus::Chosen;
    Show(true, true, false, _config.bigSize);
}

void UIMenuBottle::DoClosed() {
    _status = UIMenuBottleStatus::Closed;
    Show(false, false, true, _config.smallSize);
}

// Plays the tween whatever the status; MenuWindow subscribes only the chosen bottle to the Play
// button.
void UIMenuBottle::AnimateCork() {
    if (Gearbox::Tweens::AbstractTween* tween = _config.corkTween.Get()) tween->Execute(true);
}

// Sets all four objects on every call, on or off, so a bottle can change status later without
// keeping a picture from the old one. The two bottle pictures are opposites: exactly one is meant
// to be on.
void UIMenuBottle::Show(bool chosen, bool chosenCork, bool closedCork, engine::Vec2 size) {
    auto set = [](const engine::Ref<engine::SceneObject>& object, bool on) {
        if (engine::SceneObject* o = object.Get()) o->SetActive(on);
    };
    set(_config.chosenBottle, chosen);
    set(_config.notChosenBottle, !chosen);
    set(_config.chosenCork, chosenCork);
    set(_config.closedCork, closedCork);
    if (auto* rect = GetObject().GetComponent<engine::ui::RectTransform>()) rect->SetSizeDelta(size);
}
