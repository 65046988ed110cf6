#pragma once
// The ball family: `BallModel_N`, the glossy numbered sphere of level N shown on the board and in
// previews, and `Ball_N`, the run ball: a body with a sphere collider on the Ball layer around the same
// model, its health, motion, bounces, damage exchange and rolling hum, the pieces it bursts into and its
// flat shadow (tuned by the RunBallSettings asset). One of each per level of the BallLook asset, which the
// ball catalogue's levels name.

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class SceneObject;
} // namespace engine
class BallLook;
class RunBallSettings;

class BallTemplates {
public:
    /// Reads the BallLook asset (a bad file is logged, its defaults stand in) and registers the family.
    static void Register();

    static std::string ModelName(int shownLevel) { return "BallModel_" + std::to_string(shownLevel); }
    static std::string BallName(int shownLevel) { return "Ball_" + std::to_string(shownLevel); }
    /// Builds the model of level `index + 1` on `root`.
    static void BuildModel(engine::SceneObject& root, const BallLook& look, int index);
    /// Builds the run ball of level `index + 1` on `root`, rolling with `hum`.
    static void BuildBall(engine::SceneObject& root, const BallLook& look, const RunBallSettings& settings,
                          const std::shared_ptr<const engine::AudioClip>& hum, int index);
};
