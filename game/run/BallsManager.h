#pragma once
// Launches the run: a run copy of every ball on the board's active cells, created at its cell so it drops
// onto the line below; then the board hides and the follow camera takes over. It lines the track's lines up
// under the board's cells once the board is built, and keeps the live run balls (a ball leaves the list as
// soon as it has broken). A run starts once per scene: a second StartGame does nothing.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
class BallEntity;
class BallsFabric;
class CameraController;
class MergeManager;

class BallsManager : public engine::Component {
public:
    /// All run balls have been created.
    engine::Event<> onSpawned;

    struct Config {
        /// The scene objects of the track's lines, in the generator's order: line i lies under board cell i.
        std::vector<engine::Ref<engine::Transform>> lines{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Launches the run (once; later calls do nothing).
    void StartGame();
    bool IsStarted() const { return _inited; }
    /// Runs `callback` now when the run balls exist already, else once they do (owned by `owner`).
    void OnBallsSpawned(const engine::Object& owner, std::function<void()> callback);
    /// The live run balls, in launch order.
    std::vector<BallEntity*> Balls() const;

protected:
    void Inject(engine::Context& context) override;
    void Start() override;

private:
    void LineUp();
    void Spawn(const engine::Vec3& position, int level);
    /// Down from where it was made onto the ground under it, resting there.
    static void PutOnTrack(BallEntity& ball);
    void OnBallDestructed(BallEntity& ball);

    Config _config;
    engine::Ref<MergeManager> _mergeManager;
    engine::Ref<CameraController> _cameraController;
    const BallsFabric* _ballsFabric = nullptr;
    std::vector<engine::Ref<BallEntity>> _balls;
    bool _inited = false;
};
