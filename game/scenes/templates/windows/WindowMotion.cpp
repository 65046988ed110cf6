/*
 * Turns a duration and start and end values into a fade of the whole window and a scale of its
 * card, and gives both to the component that plays them. Attach calls Card once for opening and,
 * if asked, once more for closing.
 */
#include "game/scenes/templates/windows/WindowMotion.h"

#include "Gearbox/Tweens/CanvasAlphaTween.h"
#include "Gearbox/Tweens/ScaleTween.h"
#include "Gearbox/UserInterfaceManager/TweenAnimationWindow.h"
#include "engine/core/SceneObject.h"

namespace Tweens = Gearbox::Tweens;

std::vector<engine::Ref<Tweens::AbstractTween>> WindowMotion::Card(engine::SceneObject& root,
                                                                   engine::Transform& card, const Way& m) {
    // Shared by both tweens, so fade and scale start and end together.
    const Tweens::AbstractTween::Config timing{.ignoreTimeScale = true,
                                               .duration = m.duration,
                                               .easeType = engine::tween::Ease::OutQuad,
                                               .overrideValueOnCreate = m.startsHere};
    auto& fade = root.AddComponent<Tweens::CanvasAlphaTween>();
    fade.Configure(timing);
    fade.Configure(Tweens::CanvasAlphaTween::Config{.startAlpha = m.fromAlpha, .endAlpha = m.toAlpha});
    auto& scale = root.AddComponent<Tweens::ScaleTween>();
    auto cardTiming = timing;
    cardTiming.easeType = m.cardEase;
    // The tween component sits on the root; without this target the dimmed background would not be
    // told apart from the card.
    cardTiming.target = card;
    scale.Configure(cardTiming);
    scale.Configure(Tweens::ScaleTween::Config{.startScale = {m.fromScale, m.fromScale, 1},
                                               .endScale = {m.toScale, m.toScale, 1}});
    return {fade, scale};
}

void WindowMotion::Attach(engine::SceneObject& root, engine::Transform& card, float openDuration,
                          float closeDuration) {
    // Alpha goes 0 to 1 and scale 0.6 to 1. Only this way sets startsHere, so the closing values
    // never become the window's first ones.
    const auto open = Card(root, card, {openDuration, engine::tween::Ease::OutBack, 0, 1, 0.6f, 1, true});
    std::vector<engine::Ref<Tweens::AbstractTween>> close;
    // With 0 or less the closing list stays empty.
    if (closeDuration > 0)
        close = Card(root, card, {closeDuration, engine::tween::Ease::InQuad, 1, 0, 1, 0.8f, false});
    root.AddComponent<Gearbox::UserInterfaceManager::TweenAnimationWindow>().Configure(
        {.openStraight = true, .closeStraight = true, .openTweens = open, .closeTweens = close});
}
