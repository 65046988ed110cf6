#pragma once
// The bottle family: per bottle level N of the BottleLook asset, `BottleModel_N` (the bottle alone, for
// previews), and the breakable `Bottle_N` and its rounder variant `Flask_N`: a DestructibleObject of
// bottle level N - 1 on the Bottle layer with the trigger volume balls pass through, around the tinted
// glass model, and its pre-broken variants (panes, neck and cork as kinematic shards) as ShatterConfig
// cuts them.

#include <string>

namespace engine {
class SceneObject;
}
class BottleLook;
class ShatterConfig;

class BottleTemplates {
public:
    /// Reads the BottleLook asset (a bad file is logged, its defaults stand in) and registers the family.
    static void Register();

    static std::string ModelName(int shownLevel) { return "BottleModel_" + std::to_string(shownLevel); }
    static std::string BottleName(int shownLevel) { return "Bottle_" + std::to_string(shownLevel); }
    static std::string FlaskName(int shownLevel) { return "Flask_" + std::to_string(shownLevel); }

    /// Builds the glass of level `index + 1` in the bottle's (or the flask's) shape on `root`.
    static void BuildModel(engine::SceneObject& root, const BottleLook& look, int index, bool flask);
    static void BuildBreakable(engine::SceneObject& root, const BottleLook& look,
                               const ShatterConfig& shatter, int index, bool flask);
};
