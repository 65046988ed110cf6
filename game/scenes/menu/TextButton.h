#pragma once
// A rounded button with a label on an interface canvas (the menu's Play, the game scene's button back to
// the menu): the rectangle, its coloured image that takes the presses, the engine button and the label.

#include "game/scenes/menu/MenuSceneConfig.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

class TextButton {
public:
    /// Anchored at `anchor` of the parent (a corner or an edge's middle), its centre at `position` from
    /// there.
    static engine::SceneObject& Build(engine::Transform& parent, const char* name,
                                      const MenuSceneConfig::Button& look, engine::Vec2 anchor,
                                      engine::Vec2 position);
};
