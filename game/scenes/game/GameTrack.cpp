/*
 * Builds the ground the balls run on: a wide field, the track with its lanes, and a chequered
 * finish strip. Everything is centred on the same X, and the track's top surface lies at y 0,
 * which the other heights are measured from. `LaneX` is the one formula for a lane's middle, so
 * anything that must line up with a lane should use it. `Build` returns the finish strip, which
 * the line builder takes as an argument.
 */
#include "game/scenes/game/GameTrack.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/parts/PrimitivePart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "game/run/Ground.h"
#include "game/run/GroundInstaller.h"

using engine::PrimitivePart;
using engine::PrimitiveType;
using engine::Shading;
using engine::Vec3;

namespace {

// Turns the built-in quad (in XY, facing -Z) to lie flat facing up, its height running along +Z. Flat
// surfaces have no sides, so nothing of a lane shows in the stripes between the lanes.
const Vec3 kFaceUp{90, 0, 0};

void BuildField(engine::Scene& scene, const GameSceneConfig& config, float centreX) {
    const auto& track = config.GetTrack();
    const auto& field = config.GetField();
    engine::SceneObject& object = scene.CreateObject("Field");
    // Lowered by the track's thickness, so the meadow is level with the underside of the track and
    // the track stands on it.
    object.GetTransform().SetPosition({centreX, -track.thickness, track.startZ + track.length * 0.5f});
    // The built-in plane is 10 units wide.
    PrimitivePart::Add(object.GetTransform(), {.name = "Meadow",
                                               .type = PrimitiveType::Plane,
                                               .shading = Shading::Flat,
                                               .color = field.color,
                                               .scale = {field.size / 10.0f, 1, field.size / 10.0f}});
}

void BuildGround(engine::Scene& scene, const GameSceneConfig& config, int columns, float centreX) {
    const auto& track = config.GetTrack();
    // The borders lie outside the lanes, one on each side: 5 lanes of 1 with a border of 0.25 give
    // 5.5. The finish uses the same sum, and the two must stay equal for the strip to span the
    // track.
    const float width = static_cast<float>(columns) * track.laneWidth + 2 * track.borderWidth;
    engine::SceneObject& ground = scene.CreateObject("Ground");
    ground.GetTransform().SetPosition({centreX, 0, track.startZ + track.length * 0.5f});
    const int layer = engine::LayerMask::NameToLayer(GameTrack::kGroundLayer);
    // A negative index means the name is unknown. The error is logged and building goes on.
    if (layer < 0)
        engine::Log::Error(std::string("GameTrack: PhysicsSettings names no \"") + GameTrack::kGroundLayer +
                           "\" layer; the ground stays on the default layer");
    else
        ground.SetLayer(layer);
    ground.AddComponent<Ground>();
    ground.AddComponent<GroundInstaller>();
    auto& collider = ground.AddComponent<engine::BoxCollider>();
    collider.SetSize({width, track.thickness, track.length});
    // Sunk by half its height so that its top is at y 0. Balls therefore roll level with the lanes
    // even over the stripes, which are drawn lower.
    collider.SetCenter({0, -track.thickness * 0.5f, 0});

    // The body shows between the lanes as the stripes and outside them as the border.
    const float body = track.thickness - track.inlayDepth;
    // With a thickness of 0.5 and an inlay of 0.1 the body is 0.4 high and centred at -0.3, so it
    // runs from -0.5 up to -0.1 and leaves the stripes 0.1 below the lanes.
    PrimitivePart::Add(ground.GetTransform(), {.name = "Strip",
                                               .type = PrimitiveType::Box,
                                               .shading = Shading::Flat,
                                               .color = track.stripeColor,
                                               .position = {0, -track.inlayDepth - body * 0.5f, 0},
                                               .scale = {width, body, track.length}});
    // One material shared by all the lanes, so a change to it shows on each of them.
    auto laneMaterial = engine::Material::Lit(track.laneColor, "Lane");
    for (int c = 0; c < columns; ++c) {
        engine::SceneObject& lane =
            engine::SceneObject::Create("Lane " + std::to_string(c), &ground.GetTransform());
        // The centre is 0 because the lane is a child of the ground, which already stands at
        // `centreX`; passing it again would shift the lanes twice.
        lane.GetTransform().SetLocalPosition({GameTrack::LaneX(c, columns, track.laneWidth, 0), 0, 0});
        // Half a stripe is left free on each side: a lane of 1 with a stripe of 0.1 draws 0.9, and
        // two neighbours leave a gap of 0.1.
        PrimitivePart::Add(lane.GetTransform(),
                           {.name = "Surface",
                            .type = PrimitiveType::Quad,
                            .shading = Shading::Flat,
                            .material = laneMaterial,
                            .eulerAngles = kFaceUp,
                            .scale = {track.laneWidth - track.stripeWidth, track.length, 1}});
    }
}

engine::SceneObject& BuildFinish(engine::Scene& scene, const GameSceneConfig& config, int columns,
                                 float centreX) {
    const auto& track = config.GetTrack();
    const auto& finish = config.GetFinish();
    const float width = static_cast<float>(columns) * track.laneWidth + 2 * track.borderWidth;
    engine::SceneObject& line = scene.CreateObject("Finish Line");
    line.GetTransform().SetPosition({centreX, 0, finish.z});
    // Whole squares across the strip: as many as come nearest to the configured size.
    const int across = std::max(1, static_cast<int>(std::lround(width / finish.tileSize)));
    // Stretches the squares so that they fill the width exactly. A width of 5.3 with squares of
    // 0.5 gives 10.6, rounded to 11, each about 0.48 wide. The minimum of one square keeps this
    // from dividing by zero.
    const float tileWidth = width / static_cast<float>(across);
    const std::shared_ptr<engine::Material> colours[2] = {engine::Material::Lit(finish.colorA, "Finish A"),
                                                          engine::Material::Lit(finish.colorB, "Finish B")};
    for (int row = 0; row < finish.rows; ++row)
        for (int i = 0; i < across; ++i) {
            // The half step gives a square's centre, not its edge: with a width of 5.5 and squares
            // of 0.5 the first lies at -2.5.
            const float x = -width * 0.5f + (static_cast<float>(i) + 0.5f) * tileWidth;
            // Rows are spread evenly around the strip's own Z. Two rows of 0.5 lie at -0.25 and
            // 0.25.
            const float z =
                (static_cast<float>(row) - static_cast<float>(finish.rows - 1) * 0.5f) * finish.tileSize;
            // Column plus row, odd or even, picks the colour, so squares sharing an edge differ.
            // The lift keeps them off the lane surfaces at y 0, where overlapping flat faces would
            // flicker.
            PrimitivePart::Add(line.GetTransform(), {.name = "Square",
                                                     .type = PrimitiveType::Quad,
                                                     .shading = Shading::Flat,
                                                     .material = colours[(i + row) % 2],
                                                     .position = {x, finish.lift, z},
                                                     .eulerAngles = kFaceUp,
                                                     .scale = {tileWidth, finish.tileSize, 1}});
        }
    return line;
}

} // namespace

float GameTrack::LaneX(int column, int columns, float laneWidth, float centreX) {
    // Lanes are laid out evenly about the centre. With a width of 1 and a centre of 0, five
    // columns run from -2 to 2 and four from -1.5 to 1.5, so an even count has no lane in the
    // middle.
    return centreX + (static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f) * laneWidth;
}

engine::SceneObject& GameTrack::Build(engine::Scene& scene, const GameSceneConfig& config, int columns,
                                      float centreX) {
    BuildField(scene, config, centreX);
    BuildGround(scene, config, columns, centreX);
    return BuildFinish(scene, config, columns, centreX);
}
