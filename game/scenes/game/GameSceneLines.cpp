/*
 * Sets up what the run meets along the track: the finish behaviour, a canvas for floating texts,
 * and one line with its chest for each board column. Build creates the lines first and then hands
 * them, together with the finish and the spacing values, to the generator that shares the root
 * object with the gift fabric. Chests are put together from flat-shaded boxes, with the lid parts
 * under a hinge object of their own. Lanes and chests take their X from the same lane calculation,
 * so they stay lined up.
 */
#include "game/scenes/game/GameSceneLines.h"

#include <string>
#include <vector>

#include "Gearbox/WorldUI/WorldUIRenderer.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Prefab.h"
#include "engine/parts/PrimitivePart.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/run/DestructibleObjectsFabric.h"
#include "game/run/DestructibleObjectsGenerator.h"
#include "game/run/Finish.h"
#include "game/run/FloatingCoinsTally.h"
#include "game/run/LevelLine.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/game/GameTrack.h"
#include "game/scenes/game/SceneAnchors.h"
#include "game/scenes/templates/floatingtext/FloatingTextTemplates.h"
#include "game/scenes/templates/gift/GiftTemplates.h"

namespace GameSceneLines {

namespace {

// Adds one flat-shaded box; position and scale are in the parent's space.
void Part(engine::Transform& parent, const char* name, const engine::Color& color,
          const engine::Vec3& position, const engine::Vec3& scale) {
    engine::PrimitivePart::Add(parent, {.name = name,
                                        .type = engine::PrimitiveType::Box,
                                        .shading = engine::Shading::Flat,
                                        .color = color,
                                        .position = position,
                                        .scale = scale});
}

// The chest's origin is the middle of its underside at height 0, so the body box is raised by half
// its height. Z starts from the configured finish plus the chest offset, the same offset that
// Build gives the Finish component.
engine::SceneObject& BuildChest(engine::Scene& scene, const GameSceneConfig& config, int index, float x) {
    const auto& lines = config.GetLines();
    const float width = lines.chestWidth * config.GetTrack().laneWidth;
    engine::SceneObject& chest = scene.CreateObject("Chest " + std::to_string(index));
    chest.GetTransform().SetPosition({x, 0, config.GetFinish().z + lines.chestOffsetZ});
    engine::PrimitivePart::Add(chest.GetTransform(), {.name = "Box",
                                                      .type = engine::PrimitiveType::Box,
                                                      .shading = engine::Shading::Flat,
                                                      .color = lines.chestColor,
                                                      .position = {0, lines.chestHeight * 0.5f, 0},
                                                      .scale = {width, lines.chestHeight, lines.chestDepth}});
    // The lid hangs from its hinge on the back edge, so opening it is a turn about X.
    engine::SceneObject& hinge = engine::SceneObject::Create("Lid", &chest.GetTransform());
    // The hinge sits at the top of the body on the far side, +Z, and carries no scale itself. The
    // lid box is therefore shifted half a depth towards -Z to cover the body, and sizes given to
    // the hinge's other children are not stretched.
    hinge.GetTransform().SetLocalPosition({0, lines.chestHeight, lines.chestDepth * 0.5f});
    engine::PrimitivePart::Add(hinge.GetTransform(),
                               {.name = "Lid",
                                .type = engine::PrimitiveType::Box,
                                .shading = engine::Shading::Flat,
                                .color = lines.lidColor,
                                .position = {0, lines.lidHeight * 0.5f, -lines.chestDepth * 0.5f},
                                .scale = {width * 1.04f, lines.lidHeight, lines.chestDepth * 1.04f}});
    // Two iron bands round body and lid (the lid's half turns with it) and a gold lock on the front, so it
    // reads as a chest from the far end of the track.
    const float band = width * 0.1f;
    // This x is an offset from the chest's middle and hides the lane's x from the parameter list.
    for (const float x : {-width * 0.3f, width * 0.3f}) {
        // The bands are slightly larger than what they wrap, so their faces stand clear instead of
        // flickering in the same plane. The body's band is 1.03 depths deep against 1; the lid's
        // is 1.07 against the lid's 1.04.
        Part(chest.GetTransform(), "Band", lines.bandColor, {x, lines.chestHeight * 0.5f, 0},
             {band, lines.chestHeight * 1.01f, lines.chestDepth * 1.03f});
        Part(hinge.GetTransform(), "Lid Band", lines.bandColor,
             {x, lines.lidHeight * 0.5f, -lines.chestDepth * 0.5f},
             {band, lines.lidHeight * 1.06f, lines.chestDepth * 1.07f});
    }
    const float lock = width * 0.16f;
    // The lock is centred on the seam between body and lid and belongs to the hinge, so it swings
    // up with the lid.
    Part(hinge.GetTransform(), "Lock", lines.lockColor, {0, 0, -lines.chestDepth * 1.04f - lock * 0.1f},
         {lock, lock * 1.1f, lock * 0.25f});
    // Depths are staggered to keep the keyhole visible: the lock's front face is 0.225 of its
    // width beyond the 1.04 depth mark, the keyhole's is 0.3.
    Part(hinge.GetTransform(), "Keyhole", lines.bandColor,
         {0, -lock * 0.1f, -lines.chestDepth * 1.04f - lock * 0.25f},
         {lock * 0.25f, lock * 0.4f, lock * 0.1f});
    return chest;
}

} // namespace

// Turns the given finish line object into the run's finish and builds one line per column around
// centreX.
void Build(engine::Scene& scene, const GameSceneConfig& config, int columns, float centreX,
           engine::SceneObject& finishLine) {
    const auto& lines = config.GetLines();
    auto& finish = finishLine.AddComponent<Finish>();
    finish.Configure({.chestOffsetZ = lines.chestOffsetZ});

    // The floating texts of broken bottles and gifts are drawn on this canvas, under the interface.
    engine::SceneObject& canvas = scene.CreateObject("World Interface");
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>();
    canvas.AddComponent<Gearbox::WorldUI::WorldUIRenderer>().Configure(
        {.id = FloatingTextTemplates::kRendererId});
    // Half a lane to each side of a lane's centre, 0.575 for a lane 1.15 wide, so the reaches of
    // neighbouring lanes meet without overlapping.
    canvas.AddComponent<FloatingCoinsTally>().Configure({.laneReach = 0.5f * config.GetTrack().laneWidth});

    engine::SceneObject& root = SceneAnchors::Create(scene, kRootName);
    std::vector<engine::Ref<LevelLine>> levelLines;
    for (int c = 0; c < columns; ++c) {
        const float x = GameTrack::LaneX(c, columns, config.GetTrack().laneWidth, centreX);
        engine::SceneObject& lineObject =
            engine::SceneObject::Create("Line " + std::to_string(c), &root.GetTransform());
        lineObject.GetTransform().SetPosition({x, 0, 0});
        auto& line = lineObject.AddComponent<LevelLine>();
        // The chest is created directly in the scene rather than under the line object, so it is
        // given the lane's X itself and the line keeps a reference to it.
        line.Configure({.chest = BuildChest(scene, config, c, x)});
        levelLines.emplace_back(line);
    }
    // The gift template is looked up by name here, so it has to be registered before this runs.
    root.AddComponent<DestructibleObjectsFabric>().Configure(
        {.giftTemplate = engine::PrefabRegistry::Find(GiftTemplates::kTrackGiftName)});
    // The lines are passed in column order, and the local list is given up with the move. Start,
    // step and finish offset are the values GameSceneConfig::CheckLines uses to test that the
    // chests fit on the strip, so a change to how they are used must be made in both places.
    root.AddComponent<DestructibleObjectsGenerator>().Configure({.finish = finish,
                                                                 .lines = std::move(levelLines),
                                                                 .startZPosition = lines.startZ,
                                                                 .step = lines.step,
                                                                 .finishOffset = lines.finishOffset,
                                                                 .fixingCount = lines.fixingCount});
}

} // namespace GameSceneLines
