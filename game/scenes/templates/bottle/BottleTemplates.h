#pragma once
// The bottle family: per bottle level N of the BottleLook asset, `BottleModel_N` (the look's first kind
// alone, for previews), and for every kind the look lists the breakable `<Kind>_N` (`Bottle_N`, `Flask_N`,
// `Jug_N`, ...): a DestructibleObject of bottle level N - 1 on the Bottle layer with the trigger volume
// balls pass through, around the kind's tinted model, and its pre-broken variants as the kind cuts them.

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}
class BottleKind;
class BottleLook;
class ShatterConfig;

class BottleTemplates {
public:
    /// Reads the BottleLook asset (a bad file is logged, its defaults stand in) and registers the family.
    static void Register();

    static std::string ModelName(int shownLevel) { return "BottleModel_" + std::to_string(shownLevel); }
    static std::string Name(std::string_view kind, int shownLevel) {
        return std::string(kind) + "_" + std::to_string(shownLevel);
    }

    /// Builds the intact look of `kind` at level `index + 1` on `root`.
    static void BuildModel(engine::SceneObject& root, const BottleLook& look, const BottleKind& kind,
                           int index);
    static void BuildBreakable(engine::SceneObject& root, const BottleLook& look,
                               const ShatterConfig& shatter, const BottleKind& kind, int index);
};
