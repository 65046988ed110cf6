/*
 * Builds a button as a parent with a sliced image and the engine's button, plus a label child that
 * fills it. It keeps no state; the caller gets the parent back to add its own behaviour.
 */
#include "game/scenes/menu/TextButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

engine::SceneObject& TextButton::Build(engine::Transform& parent, const char* name,
                                       const MenuSceneConfig::Button& look, engine::Vec2 anchor,
                                       engine::Vec2 position) {
    auto& rect = engine::ui::RectTransform::Create(name, &parent);
    // With both anchors at one point, the size delta is the button's actual size.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(look.size);
    rect.SetAnchoredPosition(position);
    auto& image = rect.GetObject().AddComponent<engine::ui::Image>();
    image.sprite = "RoundedRect";
    // Slicing keeps the rounded corners undistorted at any size.
    image.type = engine::ui::Image::Type::Sliced;
    image.SetColor(look.color);
    rect.GetObject().AddComponent<engine::ui::Button>();

    auto& labelRect = engine::ui::RectTransform::Create("Label", &rect.GetTransform());
    labelRect.SetAnchors({0, 0}, {1, 1});
    labelRect.SetSizeDelta({0, 0});
    auto& label = labelRect.GetObject().AddComponent<engine::ui::Text>();
    label.SetText(look.text);
    label.fontSize = look.fontSize;
    label.SetColor(look.textColor);
    // The label covers the whole button, so presses must pass through it to the image.
    label.SetRaycastTarget(false);
    return rect.GetObject();
}
