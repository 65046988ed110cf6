#pragma once
// The game scene's track: a light strip along +Z lying on a meadow, one lane per board column (a flat
// surface inlaid in the strip) with thin stripes of the strip between them, and a chequered finish line
// across it. The strip carries the static ground
// collider (the "Ground" physics layer) the balls roll on; its top, the lanes' surface, is at y = 0.
//
//   Ground                 collider, Ground (bound as the scene's Ground); children: Strip (the
//   stripe-coloured body), Lane 0 .. Lane n-1 Finish Line            the chequer squares; the line generator
//   moves it along Z after the bottles Field                  the meadow under everything

#include "game/scenes/game/GameSceneConfig.h"

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

class GameTrack {
public:
    /// Physics layer of the ground collider, named in the project's PhysicsSettings.
    static constexpr const char* kGroundLayer = "Ground";

    /// The world X of lane (and board column) `column` of `columns`, centred on `centreX`.
    static float LaneX(int column, int columns, float laneWidth, float centreX);

    /// Builds the track for `columns` lanes under a board centred at `centreX`; returns the finish line.
    static engine::SceneObject& Build(engine::Scene& scene, const GameSceneConfig& config, int columns,
                                      float centreX);
};
