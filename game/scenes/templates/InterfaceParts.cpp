/*
 * Builds the recurring pieces of interface windows from rect transforms, images and texts. Card
 * combines the others: it stretches a frame over the root, then hangs a fixed-size element in the
 * middle of that frame. Label works on a rectangle the caller already has and adds a text
 * component to its object.
 */
#include "game/scenes/templates/InterfaceParts.h"

#include "Gearbox/UserInterfaceManager/FitInSafeArea.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace InterfaceParts {

engine::ui::RectTransform& Element(const std::string& name, engine::Transform& parent, engine::Vec2 anchor,
                                   engine::Vec2 position, engine::Vec2 size) {
    auto& rect = engine::ui::RectTransform::Create(name, &parent);
    // Both anchors are the same point, so the size delta below is the element's own size and does
    // not follow the parent's.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

void Stretch(engine::ui::RectTransform& rect) {
    // With the anchors in opposite corners the size delta is a difference from the parent's size,
    // so zero means exactly as large.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

engine::ui::Text& Label(engine::ui::RectTransform& rect, const std::string& text, float fontSize,
                        const engine::Color& color) {
    auto& label = rect.GetObject().AddComponent<engine::ui::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

engine::ui::RectTransform& Card(engine::SceneObject& root, engine::Vec2 size, const engine::Color& color) {
    auto& frame = engine::ui::RectTransform::Create("Frame", &root.GetTransform());
    Stretch(frame);
    frame.GetObject().AddComponent<Gearbox::UserInterfaceManager::FitInSafeArea>().Configure(
        {.contentSize = size});
    // The card gets the same size as the frame's fitter; if the two differed, the fit would be
    // worked out for another rectangle.
    auto& card = Element("Card", frame.GetTransform(), {0.5f, 0.5f}, {0, 0}, size);
    auto& image = card.GetObject().AddComponent<engine::ui::Image>();
    image.sprite = "RoundedRect";
    image.type = engine::ui::Image::Type::Sliced;
    image.SetColor(color);
    return card;
}

} // namespace InterfaceParts
