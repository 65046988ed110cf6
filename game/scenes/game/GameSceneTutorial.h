#pragma once
// Builds the game scene's tutorial: its own canvas over the rest of the interface with the darkening
// overlay, the two merge markers and the hand, and the controller that leads a new player to the buy
// button and the start button, which it finds by the names the scene asset gives when their steps begin.

namespace engine {
class Scene;
class Transform;
} // namespace engine
class GameSceneConfig;
class HandPointer;
struct TutorialSceneConfig;

class GameSceneTutorial {
public:
    static void Build(engine::Scene& scene, const GameSceneConfig& config);
    /// The tutorial's hand (hidden) under `parent`, as the tutorial's asset draws it; the bonus level's hint
    /// shows the same hand.
    static HandPointer& BuildHand(engine::Transform& parent, const TutorialSceneConfig& config);
};
