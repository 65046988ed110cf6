#pragma once
// The game scene's lines: one LevelLine per board column over its lane, a chest at the end of each, the
// Finish on the finish line, and the "Level Lines" object with the fabric and the line generator that
// fills them on the first frame (moving the finish and the chests behind the level's last objects).
//
//   Level Lines        DestructibleObjectsFabric, DestructibleObjectsGenerator
//     Line 0 .. n-1    LevelLine at its lane's X; the line's breakable objects become its children
//   Chest 0 .. n-1     the chests (box and lid) the generator moves behind the finish
//   World Interface    the canvas the floating texts of broken objects are drawn on

namespace engine {
class Scene;
class SceneObject;
} // namespace engine
class GameSceneConfig;

namespace GameSceneLines {

/// The lines' root: its name, and the identifier it is bound under in the scene's context.
inline constexpr const char* kRootName = "Level Lines";

/// Builds the lines of `columns` lanes centred at `centreX`; `finishLine` is the track's finish strip.
void Build(engine::Scene& scene, const GameSceneConfig& config, int columns, float centreX,
           engine::SceneObject& finishLine);

} // namespace GameSceneLines
