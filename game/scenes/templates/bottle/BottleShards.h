#pragma once
// Cuts one bottle kind at one level into its pre-broken variants, one per entry of its Break.Around: the
// body in curved panes (rows of them round it) or, for a crate, its walls in slats and its small bottles as
// whole pieces; the foot, handle, neck, lip and cork each a piece of its own.

#include <vector>

#include "game/scenes/templates/breakable/BreakableParts.h"

class BottleKind;
class BottleLook;
class ShatterConfig;

class BottleShards {
public:
    static std::vector<std::vector<BreakableParts::Shard>>
    Variants(const BottleLook& look, const BottleKind& kind, const ShatterConfig& shatter, int index);
};
