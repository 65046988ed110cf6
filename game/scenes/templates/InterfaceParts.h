#pragma once
// What the game's interface templates share: a centred element anchored at one point of its parent, a
// rectangle stretched over its parent, a label that leaves the presses to what lies under it, and a
// window's card kept inside the screen's safe area.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
class Transform;
namespace ui {
class RectTransform;
class Text;
} // namespace ui
} // namespace engine

namespace InterfaceParts {

/// A child of `parent` anchored at `anchor`, its centre at `position` from there, of `size`.
engine::ui::RectTransform& Element(const std::string& name, engine::Transform& parent, engine::Vec2 anchor,
                                   engine::Vec2 position, engine::Vec2 size);

/// Stretches `rect` over its whole parent.
void Stretch(engine::ui::RectTransform& rect);

/// A text on the rectangle's object that takes no presses.
engine::ui::Text& Label(engine::ui::RectTransform& rect, const std::string& text, float fontSize,
                        const engine::Color& color);

/// A window's rounded card of `size`, centred under `root` in a frame ("Frame/Card") that scales it down
/// to fit the screen's safe area.
engine::ui::RectTransform& Card(engine::SceneObject& root, engine::Vec2 size, const engine::Color& color);

} // namespace InterfaceParts
