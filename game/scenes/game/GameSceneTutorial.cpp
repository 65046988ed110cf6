/*
 * Builds the tutorial's canvas and the pieces its controller drives: a full-screen overlay with
 * cutouts, two markers and a hand. Each piece is created hidden, and the controller receives
 * references to them along with the timings from the asset. The buy and start buttons are passed
 * as names, not objects, so they need not exist while this runs. The hand has its own builder
 * because it is also used outside the tutorial.
 */
#include "game/scenes/game/GameSceneTutorial.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/templates/GameSprites.h"
#include "game/tutorial/HandPointer.h"
#include "game/tutorial/ShadowingComplex.h"
#include "game/tutorial/TutorialController.h"

using engine::ui::RectTransform;

namespace {

// Anchors at opposite corners with a zero size delta make the rectangle exactly as large as its
// parent, and it follows the parent when that resizes.
RectTransform& Stretched(const std::string& name, engine::Transform& parent) {
    auto& rect = RectTransform::Create(name, &parent);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

// A picture that never takes a touch: everything the tutorial draws lies over what the player must reach.
engine::ui::Image& Picture(RectTransform& rect, const std::string& sprite, const engine::Color& color) {
    auto& image = rect.GetObject().AddComponent<engine::ui::Image>();
    image.sprite = sprite;
    image.SetColor(color);
    // Without this the picture would catch the touch meant for the button or ball under it.
    image.SetRaycastTarget(false);
    return image;
}

// Makes a square marker that starts inactive. Only the name differs between the two, as size,
// sprite and colour come from the same config.
engine::ui::Image& Marker(const std::string& name, engine::Transform& parent, const TutorialSceneConfig& c) {
    auto& rect = RectTransform::Create(name, &parent);
    rect.SetSizeDelta({c.markerSize, c.markerSize});
    auto& image = Picture(rect, c.markerSprite, c.markerColor);
    rect.GetObject().SetActive(false);
    return image;
}

} // namespace

HandPointer& GameSceneTutorial::BuildHand(engine::Transform& parent, const TutorialSceneConfig& c) {
    auto& rect = RectTransform::Create("Hand", &parent);
    // The pivot marks the fingertip within the picture, so positioning the hand positions the
    // finger and not the picture's centre.
    rect.SetPivot(c.handPivot);
    rect.SetSizeDelta(c.handSize);
    // Called here and not in `Build`, because the hand can be built on its own and its pictures
    // name these sprites.
    GameSprites::Ensure();
    auto& image = Picture(rect, GameSprites::kHand, engine::Color::White());
    // Anchored at the fingertip, so it stays under the finger whichever way the hand is mirrored.
    auto& effect = RectTransform::Create("Press Effect", &rect.GetTransform());
    // Equal minimum and maximum anchors pin the ring to one point of the hand. With a pivot of
    // {0.2, 0.9} that is 20% across and 90% up, the very point the hand turns about.
    effect.SetAnchors(c.handPivot, c.handPivot);
    effect.SetSizeDelta({c.pressEffectSize, c.pressEffectSize});
    Picture(effect, "Ring", c.pressEffectColor);
    // Hidden separately from the hand, so showing the hand does not show the ring with it;
    // HandPointer gets the object to switch.
    effect.GetObject().SetActive(false);
    auto& hand = rect.GetObject().AddComponent<HandPointer>();
    hand.Configure({.spritePointing = GameSprites::kHand,
                    .spritePressing = GameSprites::kHandPressing,
                    .spriteUp = GameSprites::kHandUp,
                    .image = image,
                    .particlesPressGO = effect.GetObject()});
    // Callers get the hand inactive and have to activate it themselves.
    rect.GetObject().SetActive(false);
    return hand;
}

namespace {

// Turns the asset's poses into the controller's list, keeping their order and pairing each state
// with its delay. An empty list stays empty.
TutorialController::Poses PosesOf(const std::vector<TutorialSceneConfig::Pose>& poses) {
    TutorialController::Poses out;
    for (const auto& pose : poses)
        out.emplace_back(pose.state, pose.delay);
    return out;
}

} // namespace

void GameSceneTutorial::Build(engine::Scene& scene, const GameSceneConfig& config) {
    const TutorialSceneConfig& c = config.GetTutorial();
    engine::SceneObject& root = scene.CreateObject("Tutorial");
    root.AddComponent<RectTransform>();
    // The sorting order decides whether the tutorial lies over the other canvases, so it must stay
    // above theirs.
    root.AddComponent<engine::ui::Canvas>().sortingOrder = c.sortingOrder;

    RectTransform& shadow = Stretched("Shadowing", root.GetTransform());
    auto& overlay = shadow.GetObject().AddComponent<engine::ui::CutoutOverlay>();
    overlay.SetColor(c.overlayColor);
    // A child of the overlay, so the cutouts cover the same area and are hidden with it.
    RectTransform& cutouts = Stretched("Cutouts", shadow.GetTransform());
    auto& shadowing = shadow.GetObject().AddComponent<ShadowingComplex>();
    // The template's colour is white at zero alpha, so a cutout adds no tint of its own. Padding
    // and corner radius set how far a hole reaches past its target and how round it is.
    shadowing.Configure({.overlay = overlay,
                         .rootCutouts = cutouts,
                         .templateCutout = {.sprite = {},
                                            .color = {1, 1, 1, 0},
                                            .padding = c.holePadding,
                                            .cornerRadius = c.holeCornerRadius}});
    // Switched off only after its components are added and configured.
    shadow.GetObject().SetActive(false);

    engine::ui::Image& marker1 = Marker("Merge Marker 1", root.GetTransform(), c);
    engine::ui::Image& marker2 = Marker("Merge Marker 2", root.GetTransform(), c);
    HandPointer& hand = BuildHand(root.GetTransform(), c);

    // Goes on the root, which stays active, while the pieces it shows and hides are children that
    // start inactive.
    root.AddComponent<TutorialController>().Configure({.shadowing = shadowing,
                                                       .hand = hand,
                                                       .buyButtonId = c.buyButton,
                                                       .cutout1 = marker1,
                                                       .cutout2 = marker2,
                                                       .playButtonId = c.playButton,
                                                       .buyHoleDelay = c.buyHoleDelay,
                                                       .tapPoses = PosesOf(c.tapPoses),
                                                       .dragPoses = PosesOf(c.dragPoses),
                                                       .swipeDuration = c.swipeDuration,
                                                       .stayOnFromDuration = c.stayOnFromDuration,
                                                       .stayOnToDuration = c.stayOnToDuration});
}
