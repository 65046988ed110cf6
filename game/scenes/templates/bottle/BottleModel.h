#pragma once
// Builds the intact look of one bottle kind at one level out of built-in primitives: foot, body (cylinder
// with its shoulder, round belly, or a crate's walls with its small bottles inside), handle, the level's
// band, neck, lip and cork. The glass of all parts is one material, so a recolour tints the bottle as one.

namespace engine {
class Transform;
}
class BottleKind;
class BottleLook;

class BottleModel {
public:
    static void Build(engine::Transform& parent, const BottleLook& look, const BottleKind& kind, int index);
};
