#pragma once
// The game scene's run: the balls manager (lining the track's lines up under the board's cells), the
// follower and its follow cameras beside the board camera under one camera controller, the ground marker,
// the kill zones under and past the track, the chests' opening and reward draw on the lines' chests, the
// reward manager and the reward balls' preview row, the end of the level and the run's windows (the start
// window opens with the scene), all bound by the scene's LevelInstaller.
//
//   Run                  BallsManager, CameraController, LevelRewardManager, EndLevelHandler, LevelInstaller,
//                        OpenWindowOnCreate (StartWindow)
//     Balls Follower     BallsFollower
//     Follow Camera i    VirtualCamera (below the board camera's priority)
//     Reward Balls       RewardBallsView, at a preview stage slot of its own
//   Kill Zone Below, Kill Zone Beyond   BallsDestroyer triggers

namespace engine {
class Scene;
}
class GameSceneConfig;

namespace GameSceneRun {

inline constexpr const char* kRootName = "Run";

/// After the cameras, the track, the lines, the board and the previews are built.
void Build(engine::Scene& scene, const GameSceneConfig& config);

} // namespace GameSceneRun
