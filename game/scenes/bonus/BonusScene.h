#pragma once
// The bonus scene (GameScenes::Bonus), played every few levels instead of a normal one: rows of bottles on
// a broad ground, a camera behind the start line, the drag surface the finger slides the ghost ball over,
// the launcher with its aiming line, the touch surface and the launch counter, and the end of the level.
// Every tuned value comes from BonusSceneConfig.

namespace engine {
class Scene;
}

class BonusScene {
public:
    /// Registers the builder under GameScenes::Bonus (again: replaces it).
    static void Register();
    static void Build(engine::Scene& scene);
};
